/*
 * Drives a card document's undo and redo through its public members: a test takes a snapshot,
 * edits m_elements directly and compares the list after Undo and Redo. The snapshot has to come
 * before the edit, because it is the state that Undo brings back. Undo keeps the list it replaces
 * for Redo, so elements travel between m_elements, the undo levels and the redo levels. Some tests
 * look at the levels themselves, to tell copied elements from moved ones and shared pixels from
 * copied ones.
 */
#include "document/CardDoc.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each change takes a snapshot and then adds an element tagged with its
// number, so a state is the list of numbers on the card.
class UndoTest : public ::testing::Test {
protected:
    CCardDoc doc;

    void Change(int n)
    {
        // Taken before the push, so that the level holds the list without n and Undo removes
        // exactly that element.
        doc.SaveUndoSnapshot(0);
        auto e = std::make_unique<CRectElement>(CPoint(60, 60), CPoint(60 + n, 80));
        // The tag has to survive the copy into a snapshot, since State() reads it back from
        // restored elements.
        e->m_nReserved = n;
        doc.m_elements.push_back(std::move(e));
    }

    std::vector<int> State() const
    {
        std::vector<int> numbers;
        for (const auto& e : doc.m_elements)
            numbers.push_back(e->m_nReserved);
        return numbers;
    }
};

} // namespace

TEST_F(UndoTest, FiveLevelsOfUndoAndRedo)
{
    // Six changes against five levels: the snapshots are {}, {1}, {1,2} up to {1,2,3,4,5}, and the
    // sixth pushes {} out, so five undos end at {1}.
    for (int n = 1; n <= 6; ++n)
        Change(n);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(doc.CanUndo()) << i;
        doc.Undo();
    }
    // The state before the second change; the one before the first is gone.
    EXPECT_EQ(State(), (std::vector<int>{1}));
    EXPECT_FALSE(doc.CanUndo());
    // With no level left, Undo must leave the card alone and not empty it.
    doc.Undo();
    EXPECT_EQ(State(), (std::vector<int>{1}));

    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(doc.CanRedo()) << i;
        doc.Redo();
    }
    // No snapshot ever held all six elements; this state comes back only because the first Undo
    // kept the current list for Redo.
    EXPECT_EQ(State(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_TRUE(doc.CanUndo());
}

TEST_F(UndoTest, FirstChangeOnAnEmptyCardCanBeUndone)
{
    Change(1);
    ASSERT_TRUE(doc.CanUndo());
    doc.Undo();
    // A snapshot of an empty card is a level like the others, so an empty list must not be taken
    // for a missing one.
    EXPECT_TRUE(doc.m_elements.empty());
    EXPECT_FALSE(doc.CanUndo());

    // Deleting the last element, undone, can be redone.
    ASSERT_TRUE(doc.CanRedo());
    doc.Redo();
    EXPECT_EQ(State(), (std::vector<int>{1}));
    // This time the state to redo is the empty list, so CanRedo must be true although its level
    // holds no element.
    doc.SaveUndoSnapshot(0);
    doc.m_elements.clear();
    doc.Undo();
    ASSERT_TRUE(doc.CanRedo());
    doc.Redo();
    EXPECT_TRUE(doc.m_elements.empty());
}

TEST_F(UndoTest, NewChangeAfterUndoDropsRedo)
{
    Change(1);
    Change(2);
    Change(3);
    doc.Undo();
    doc.Undo();
    ASSERT_TRUE(doc.CanRedo());
    // Two undos leave {1}, with {1,2} and {1,2,3} waiting for Redo; the new change starts from {1}
    // and makes both unreachable.
    Change(4);
    EXPECT_FALSE(doc.CanRedo());
    // The dropped levels must also let go of their elements, not merely be left out of a count.
    for (const auto& level : doc.m_redoLists)
        EXPECT_TRUE(level.empty());
    doc.Redo();
    EXPECT_EQ(State(), (std::vector<int>{1, 4}));
    doc.Undo();
    EXPECT_EQ(State(), (std::vector<int>{1}));
}

TEST_F(UndoTest, SnapshotsAreIndependentCopiesAndComeBackUnlocked)
{
    auto text = std::make_unique<CTextElement>(CPoint(60, 60), CPoint(160, 100));
    text->m_strText = QStringLiteral("before");
    text->m_bLocked = true;
    text->m_nPanel = 2;
    // This pointer stays usable after Undo, because the element is then owned by a redo level.
    CCardElement* original = text.get();
    doc.m_elements.push_back(std::move(text));
    // A selected element that leaves the card must also leave the selection, and listeners are
    // told so once for each Undo or Redo.
    doc.AddToSelection(original);

    doc.SaveUndoSnapshot(0);
    original->m_strText = QStringLiteral("after");
    // The rectangle goes from 60..160 to 90..190 across; a snapshot that shared the element would
    // show the moved one.
    original->m_rect.OffsetRect(30, 0);

    int resets = 0;
    QObject::connect(&doc, &CCardDoc::SelectionReset, [&] { ++resets; });
    doc.Undo();
    EXPECT_TRUE(doc.Selection().empty());
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(doc.m_elements.size(), 1u);
    const CCardElement& restored = *doc.m_elements.front();
    EXPECT_NE(&restored, original);
    EXPECT_EQ(restored.m_strText, QStringLiteral("before"));
    EXPECT_EQ(restored.m_rect, CRect(60, 60, 160, 100));
    EXPECT_EQ(restored.m_nPanel, 2);
    EXPECT_EQ(restored.m_nKind, KIND_TEXT);
    EXPECT_FALSE(restored.m_bLocked);
    EXPECT_EQ(restored.m_font, original->m_font);

    // The changed element moved, uncopied, into redo level 0.
    ASSERT_EQ(doc.m_redoLists[0].size(), 1u);
    EXPECT_EQ(doc.m_redoLists[0].front().get(), original);
    doc.Redo();
    EXPECT_EQ(doc.m_elements.front().get(), original);
    EXPECT_EQ(resets, 2);
}

TEST_F(UndoTest, CardSettingsAreNotPartOfUndo)
{
    Change(1);
    doc.SaveUndoSnapshot(0);
    doc.m_nLayout = LAYOUT_FLAT;
    doc.m_panelColors[2] = 0xFF123456u;
    doc.SetCardSize(300, 200);
    doc.m_nCurrentPanel = 3;
    doc.m_nCurrentTool = KIND_STAR;
    doc.Undo();
    EXPECT_EQ(doc.m_nLayout, LAYOUT_FLAT);
    EXPECT_EQ(doc.m_panelColors[2], 0xFF123456u);
    EXPECT_EQ(doc.m_nCardWidth, 300);
    EXPECT_EQ(doc.m_nCurrentPanel, 3);
    EXPECT_EQ(doc.m_nCurrentTool, KIND_STAR);
    EXPECT_EQ(State(), (std::vector<int>{1}));
}

TEST_F(UndoTest, OnlyTheDeepSnapshotCopiesPicturePixels)
{
    QImage pixels(8, 6, QImage::Format_ARGB32);
    pixels.fill(qRgba(10, 20, 30, 255));
    auto picture = std::make_unique<CPictureElement>(CPoint(60, 60), pixels, 425, 550, false);
    picture->m_nKind = KIND_PICTURE;
    const CPictureElement* original = picture.get();
    doc.m_elements.push_back(std::move(picture));

    // With 0 the snapshot's picture uses the same pixel memory; constBits does not detach a shared
    // QImage, so comparing addresses is a valid test.
    doc.SaveUndoSnapshot(0);
    const auto& shared = static_cast<const CPictureElement&>(*doc.m_undoLists[0].front());
    EXPECT_EQ(shared.Pixels().constBits(), original->Pixels().constBits());

    // The newest snapshot is at index 0, so the same expression below now finds the deep copy.
    doc.SaveUndoSnapshot(1);
    const auto& deep = static_cast<const CPictureElement&>(*doc.m_undoLists[0].front());
    EXPECT_NE(deep.Pixels().constBits(), original->Pixels().constBits());
    EXPECT_EQ(deep.Pixels(), original->Pixels());
    EXPECT_EQ(deep.m_rect, original->m_rect);
}
