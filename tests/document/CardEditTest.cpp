/*
 * Checks the edit object through which a card is changed: it takes the undo snapshot when made,
 * gathers the changed elements and kinds of change, and on commit updates revisions and tells the
 * views in one notification. The fixture listens to the document's two signals and records what
 * arrives, so the tests can count notifications as well as read them. The remaining tests cover
 * the ordered selection, and undo, redo and layout changes, which reach the views in the same way.
 */
#include "document/CardEdit.h"
#include "document/CardDoc.h"
#include "elements/RectElement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A card of three rectangles on panel 1 and a record of what the views are told.
class CardEditTest : public ::testing::Test {
protected:
    CCardDoc doc;
    // Borrowed pointers in list order; the document owns the elements, so one is good while its
    // element stays on the card.
    std::vector<CCardElement*> e;
    // A copy made during the signal, so a test can read it later without relying on the Change
    // object still being there.
    struct Told {
        long hint;
        unsigned what;
        std::vector<const CCardElement*> elements;
    };
    std::vector<Told> told;
    int selectionSignals = 0;

    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            // The rectangles start at x = 60, 100 and 140 and are 30 wide, which leaves gaps of
            // 10.
            auto rect = std::make_unique<CRectElement>(CPoint(60 + 40 * i, 60), CPoint(90 + 40 * i, 90));
            rect->m_nPanel = 1;
            // The pointer has to be taken before the next line moves ownership away.
            e.push_back(rect.get());
            doc.m_elements.push_back(std::move(rect));
        }
        QObject::connect(&doc, &CDocument::ViewsUpdated, [this](QObject*, long hint, const void* pHint) {
            Told t{hint, 0, {}};
            // The hint number says what pHint points to. The cast is valid for this one only, as
            // other updates may carry something else.
            if (hint == CCardEdit::HINT) {
                const auto* change = static_cast<const CCardEdit::Change*>(pHint);
                t.what = change->what;
                t.elements = change->elements;
            }
            told.push_back(t);
        });
        QObject::connect(&doc, &CCardDoc::SelectionChanged, [this] { ++selectionSignals; });
    }
};

TEST_F(CardEditTest, AnEditSnapshotsMarksBumpsAndTellsTheViewsOnce)
{
    struct Case {
        CCardEdit::Undo undo;
        CCardEdit::Modified modified;
    };
    for (const Case c : {Case{CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark},
                         Case{CCardEdit::Undo::None, CCardEdit::Modified::Keep},
                         Case{CCardEdit::Undo::SnapshotDeepPictures, CCardEdit::Modified::Keep}}) {
        // Clears what the previous round left, or its undo levels and mark would hide a wrong
        // result in this one.
        doc.DiscardUndoLevels();
        doc.SetModifiedFlag(false);
        told.clear();
        const std::uint64_t before0 = e[0]->Revision();
        const std::uint64_t before2 = e[2]->Revision();
        {
            // The edit commits when this block ends; no Commit call is needed.
            CCardEdit edit(doc, c.undo, c.modified);
            EXPECT_EQ(doc.CanUndo(), c.undo != CCardEdit::Undo::None) << "the snapshot is taken at once";
            edit.Changed(e[0], CCardEdit::Geometry);
            e[0]->MoveTo(CRect(70, 70, 100, 100));
            // The same element named a second time with another kind of change: the flags are
            // joined, and the element is still listed once.
            edit.Changed(e[0], CCardEdit::Appearance);
            e[0]->m_fillColor1 = 0xFF00FF00u;
            EXPECT_TRUE(told.empty()) << "nothing is told before the commit";
        }
        EXPECT_EQ(doc.IsModified(), c.modified == CCardEdit::Modified::Mark);
        EXPECT_NE(e[0]->Revision(), before0);
        EXPECT_EQ(e[2]->Revision(), before2) << "an element the edit did not name keeps its revision";
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].hint, CCardEdit::HINT);
        EXPECT_EQ(told[0].what, unsigned(CCardEdit::Geometry | CCardEdit::Appearance));
        EXPECT_EQ(told[0].elements, (std::vector<const CCardElement*>{e[0]}));
    }
    // The snapshot holds the card as it was before the edit.
    doc.Undo();
    // The last round began with the element already moved by the first one, so its snapshot holds
    // the rectangle at 70 and not at 60.
    EXPECT_EQ(doc.m_elements.front()->m_rect, CRect(70, 70, 100, 100));
}

TEST_F(CardEditTest, RemoveAndAddChangeTheListAndTheSelection)
{
    doc.AddToSelection(e[1]);
    doc.AddToSelection(e[2]);
    CCardEdit edit(doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
    // Named first and then removed: the edit has to forget the element again, so the list sent to
    // the views ends up with the added one alone.
    edit.Changed(e[1], CCardEdit::Geometry);
    // Ownership passes to the caller, and the element leaves the selection too, which otherwise
    // would point at something no longer on the card.
    std::unique_ptr<CCardElement> removed = edit.Remove(e[1]);
    EXPECT_EQ(removed.get(), e[1]);
    EXPECT_EQ(doc.Selection(), (CCardElementRefList{e[2]}));
    EXPECT_EQ(edit.Remove(e[1]), nullptr) << "an element not on the card";
    removed.reset(); // the edit must not touch it again
    auto added = std::make_unique<CRectElement>(CPoint(200, 200), CPoint(220, 220));
    CCardElement* raw = edit.Add(std::move(added));
    EXPECT_EQ(doc.m_elements.back().get(), raw);
    EXPECT_EQ(doc.m_elements.size(), 3u);
    edit.Commit();
    // A second commit has nothing left to tell, so the count below stays at one.
    edit.Commit();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].what, unsigned(CCardEdit::Geometry | CCardEdit::Membership));
    EXPECT_EQ(told[0].elements, (std::vector<const CCardElement*>{raw}));
}

TEST_F(CardEditTest, OneOrderedSelectionSignalsEachChange)
{
    doc.AddToSelection(e[0]);
    doc.AddToSelection(e[1]);
    doc.AddToSelection(e[0]); // already selected: nothing changes
    doc.AddToSelection(nullptr);
    // New entries go to the front, and selecting e[0] again did not move it there.
    EXPECT_EQ(doc.Selection(), (CCardElementRefList{e[1], e[0]})); // head = selected last
    EXPECT_EQ(doc.SelectionHead(), e[1]);
    EXPECT_EQ(selectionSignals, 2);
    doc.RemoveFromSelection(e[1]);
    doc.RemoveFromSelection(e[2]);
    EXPECT_EQ(doc.Selection(), (CCardElementRefList{e[0]}));
    doc.SelectOnly(e[0]);
    // Removing e[1] made the third signal. Removing the unselected e[2] and selecting e[0],
    // already the sole selection, change nothing and stay silent.
    EXPECT_EQ(selectionSignals, 3);
    doc.SelectOnly(e[2]);
    EXPECT_EQ(doc.Selection(), (CCardElementRefList{e[2]}));
    doc.ClearSelection();
    doc.ClearSelection();
    EXPECT_EQ(doc.SelectionHead(), nullptr);
    // Replacing the selection counts as one signal and the first clear as another; clearing an
    // empty selection sends none.
    EXPECT_EQ(selectionSignals, 5);
}

TEST_F(CardEditTest, UndoRedoAndTheLayoutChangeAreEditsThatMarkTheCard)
{
    doc.SaveUndoSnapshot(0);
    doc.AddToSelection(e[0]);
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
    // The selection is a list of bare pointers into the card, so undo empties it along with the
    // elements it swaps.
    EXPECT_TRUE(doc.Selection().empty());
    ASSERT_EQ(told.size(), 1u);
    // Masked, because undo may report further kinds of change in the same notification.
    EXPECT_EQ(told[0].what & CCardEdit::Membership, unsigned(CCardEdit::Membership));

    doc.SetModifiedFlag(false);
    doc.Redo();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(told.size(), 2u);

    doc.SetModifiedFlag(false);
    doc.ChangeCardLayout({850, 550}, LAYOUT_HALF_FOLD_TOP);
    EXPECT_TRUE(doc.IsModified());
    // Undo levels do not outlive a change of layout.
    EXPECT_FALSE(doc.CanUndo());
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[2].what & CCardEdit::Card, unsigned(CCardEdit::Card));
    EXPECT_EQ(told[2].elements.size(), 3u) << "every element was refitted";
}

} // namespace
