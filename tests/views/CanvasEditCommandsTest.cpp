/*
 * Exercises the canvas editing commands, click and band hit testing and layout changes directly on
 * a card document, without opening a window. A test fills the fixture's document with elements,
 * usually selects some, runs a command and then compares rectangles, stacking order, flags or undo
 * state. Two orders are part of the input: the element vector runs from back to front, and the
 * selection remembers which element was added first and last. Coordinates are canvas units, in
 * which the card's top left corner lies at 50, 50.
 */
#include "views/CanvasEditCommands.h"
#include "document/CardDoc.h"
#include "elements/BackgroundElement.h"
#include "elements/EllipseElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "views/CanvasHitTest.h"
#include "views/SelectionTracker.h"

#include <gtest/gtest.h>

namespace {

using Edge = CCanvasEditCommands::Edge;

// The tracker and the commands are built on a reference to the document, so doc has to stay
// declared before them: members are constructed in this order and destroyed in reverse.
struct EditFixture : ::testing::Test {
    CCardDoc doc;
    CSelectionTracker tracker{doc};
    CCanvasEditCommands edit{doc};

    // Appends at the end of the vector, which makes the new element the front-most one. The
    // returned pointer is not an owner and dangles once the document drops the element.
    template <class T = CRectElement> CCardElement* Add(CRect r, int panel = 1)
    {
        auto e = std::make_unique<T>(r.TopLeft(), r.BottomRight());
        e->m_nPanel = panel;
        // Taken before the move, because e is null afterwards.
        CCardElement* raw = e.get();
        doc.m_elements.push_back(std::move(e));
        return raw;
    }
    CCardElement* AddBackground(int panel)
    {
        auto e = std::make_unique<CBackgroundElement>();
        e->m_nKind = KIND_BACKGROUND;
        e->m_nPanel = panel;
        e->SetRect(CRect(0, 0, 425, 550));
        CCardElement* raw = e.get();
        doc.m_elements.push_back(std::move(e));
        return raw;
    }
    // The order of the arguments matters: same-size commands copy from the first element, and the
    // text style is read from the last selected text.
    void Select(std::initializer_list<CCardElement*> elements)
    {
        for (CCardElement* e : elements)
            doc.AddToSelection(e);
    }
    static CRect RectOf(const CCardElement* e)
    {
        CRect r;
        e->GetRect(&r);
        return r;
    }
    // Lists the elements' addresses from back to front, so a whole stacking order can be compared
    // in one expectation.
    std::vector<CCardElement*> Order() const
    {
        std::vector<CCardElement*> order;
        for (const auto& e : doc.m_elements)
            order.push_back(e.get());
        return order;
    }
};

TEST_F(EditFixture, AlignAndCentreExamples)
{
    CCardElement* a = Add({100, 100, 150, 150});
    CCardElement* b = Add({200, 120, 230, 140});
    Select({a, b});

    // The right-most edge is 230, so a, 50 wide, moves to 180..230 while b already touches it.
    // Sizes stay as they are.
    ASSERT_TRUE(edit.Align(Edge::Right));
    EXPECT_EQ(RectOf(a), CRect(180, 100, 230, 150));
    EXPECT_EQ(RectOf(b), CRect(200, 120, 230, 140));

    ASSERT_TRUE(edit.Align(Edge::Left));
    EXPECT_EQ(RectOf(a).left, 180);
    EXPECT_EQ(RectOf(b).left, 180);

    // Union 180..230 and 100..150: centres 205 and 125.
    ASSERT_TRUE(edit.Align(Edge::CenterHorz));
    EXPECT_EQ(RectOf(a), CRect(180, 100, 230, 150));
    // b is 30 wide: 205 - 15 gives 190..220. Its height of 20 around 125 then gives 115..135.
    EXPECT_EQ(RectOf(b), CRect(190, 120, 220, 140));
    ASSERT_TRUE(edit.Align(Edge::CenterVert));
    EXPECT_EQ(RectOf(b), CRect(190, 115, 220, 135));
    ASSERT_TRUE(edit.Align(Edge::Bottom));
    EXPECT_EQ(RectOf(b).bottom, 150);
    ASSERT_TRUE(edit.Align(Edge::Top));
    EXPECT_EQ(RectOf(b).top, 100);
}

TEST_F(EditFixture, BottomAlignmentStartsFromTheFirstSelectedElement)
{
    // Elements above the canvas origin still align on their own bottom edge.
    CCardElement* a = Add({100, -80, 150, -30});
    CCardElement* b = Add({200, -70, 230, -40});
    // The bottom edges are -30 and -40, so b moves down by 10. A maximum that started from 0
    // instead of from the first element would wrongly put both bottoms at 0.
    Select({a, b});
    edit.Align(Edge::Bottom);
    EXPECT_EQ(RectOf(b), CRect(200, -60, 230, -30));
}

TEST_F(EditFixture, AligningOneElementLeavesItButUsesAnUndoLevel)
{
    CCardElement* a = Add({100, 100, 150, 150});
    Select({a});
    // With a single element the union is the element itself. The command still reports success and
    // takes its undo level, although nothing moves.
    EXPECT_TRUE(edit.Align(Edge::Left));
    EXPECT_EQ(RectOf(a), CRect(100, 100, 150, 150));
    EXPECT_TRUE(doc.CanUndo());
}

TEST_F(EditFixture, SameSizeTakesTheElementSelectedFirst)
{
    CCardElement* a = Add({100, 100, 160, 140});
    CCardElement* b = Add({200, 200, 210, 300});
    CCardElement* c = Add({300, 300, 400, 310});
    Select({a, b, c});
    // The pattern is a, 60 x 40. Width alone turns b from 10 x 100 into 60 x 100, and the second
    // call also brings its height to 40. The top left corners stay in place.
    edit.MakeSameSize(CCanvasEditCommands::SAME_WIDTH);
    EXPECT_EQ(RectOf(b), CRect(200, 200, 260, 300));
    edit.MakeSameSize(CCanvasEditCommands::SAME_BOTH);
    EXPECT_EQ(RectOf(b), CRect(200, 200, 260, 240));
    EXPECT_EQ(RectOf(c), CRect(300, 300, 360, 340));
    EXPECT_EQ(RectOf(a), CRect(100, 100, 160, 140));
}

TEST_F(EditFixture, CentringOnTheCardTruncatesEachHalf)
{
    CCardElement* a = Add({60, 70, 111, 101}); // 51 x 31
    Select({a});
    edit.CenterOnCard(true, false);
    // Halves are truncated separately before the margin of 50 is added: 425 / 2 = 212 and 51 / 2 =
    // 25 give a left edge of 237. The vertical flag is off, so the top stays at 70.
    EXPECT_EQ(RectOf(a), CRect(212 - 25 + 50, 70, 212 - 25 + 50 + 51, 101));
    edit.CenterOnCard(true, true);
    // Here the rounding shows: 275 - 15 + 50 = 310, whereas halving the difference, (550 - 31) / 2
    // + 50, would give 309.
    EXPECT_EQ(RectOf(a).top, 275 - 15 + 50);
}

TEST_F(EditFixture, RotationWrapsPastAFullTurn)
{
    CCardElement* a = Add({60, 70, 110, 100});
    CCardElement* b = Add({60, 70, 110, 100});
    Select({a, b});
    a->m_nAngle = -330;
    b->m_nAngle = 330;
    // A step is 45 degrees, subtracted for true and added for false. -330 - 45 = -375 wraps to -15
    // and keeps its sign instead of becoming 345; 330 + 45 = 375 later wraps to 15.
    edit.Rotate(true);
    EXPECT_EQ(a->m_nAngle, -15);
    EXPECT_EQ(b->m_nAngle, 285);
    b->m_nAngle = 330;
    edit.Rotate(false);
    EXPECT_EQ(b->m_nAngle, 15);
    EXPECT_EQ(a->m_nAngle, 30);
}

TEST_F(EditFixture, NudgingStopsAtTheCardEdgeAndSkipsLockedElements)
{
    CCardElement* inside = Add({440, 300, 470, 320}); // centre 455
    CCardElement* edge = Add({460, 300, 480, 320});   // centre 470, 480 is off the card
    CCardElement* locked = Add({100, 100, 120, 120});
    locked->m_bLocked = true;
    Select({inside, edge, locked});
    // The centre after the move decides, not the rectangle. The card ends at 50 + 425 = 475: 455 +
    // 10 = 465 is allowed even though the right side reaches 480, while 470 + 10 = 480 is not. The
    // result is true although only one of the three elements moves.
    EXPECT_TRUE(edit.Nudge(10, 0));
    EXPECT_EQ(RectOf(inside), CRect(450, 300, 480, 320));
    EXPECT_EQ(RectOf(edge), CRect(460, 300, 480, 320));
    EXPECT_EQ(RectOf(locked), CRect(100, 100, 120, 120));
    doc.ClearSelection();
    EXPECT_FALSE(edit.Nudge(0, 1));
}

TEST_F(EditFixture, LockingTakesNoUndoLevelAndLeavesTheModifiedFlag)
{
    CCardElement* a = Add({100, 100, 120, 120});
    CCardElement* b = Add({200, 100, 220, 120});
    Select({a});
    const std::uint64_t revision = b->Revision();
    // The second argument widens the command from the selection to the whole card. The revision of
    // b shows which elements were touched: it stays the same in the first call and changes in the
    // second.
    edit.SetLocked(true, false);
    EXPECT_TRUE(a->m_bLocked);
    EXPECT_FALSE(b->m_bLocked);
    EXPECT_EQ(b->Revision(), revision);
    edit.SetLocked(true, true);
    EXPECT_TRUE(b->m_bLocked);
    EXPECT_NE(b->Revision(), revision);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    // Every other command marks the card.
    EXPECT_TRUE(edit.Rotate(false));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditFixture, DeleteKeepsLockedElementsUnselected)
{
    CCardElement* open = Add({100, 100, 120, 120});
    CCardElement* locked = Add({200, 100, 220, 120});
    locked->m_bLocked = true;
    Select({open, locked});
    EXPECT_TRUE(edit.DeleteSelection());
    // The element called open has been destroyed by now, so its pointer must not be used again.
    // The locked element survives but drops out of the selection too.
    EXPECT_EQ(Order(), (std::vector<CCardElement*>{locked}));
    EXPECT_TRUE(doc.Selection().empty());
    EXPECT_TRUE(doc.CanUndo());
}

TEST_F(EditFixture, StackingKeepsBackgroundsBehind)
{
    CCardElement* background = AddBackground(1);
    CCardElement* a = Add({100, 100, 120, 120});
    CCardElement* b = Add({200, 100, 220, 120});
    Select({b});
    // Nothing can change here, so the command returns false and takes no undo level. SendToBack
    // below stops above the background rather than at index 0.
    EXPECT_FALSE(edit.BringForward()); // already front-most
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(edit.SendToBack());
    EXPECT_EQ(Order(), (std::vector<CCardElement*>{background, b, a}));
    // Directly above the background: the exchange is undone, a level is used.
    EXPECT_TRUE(edit.SendBackward());
    EXPECT_EQ(Order(), (std::vector<CCardElement*>{background, b, a}));
    EXPECT_TRUE(edit.BringToFront());
    EXPECT_EQ(Order(), (std::vector<CCardElement*>{background, a, b}));
}

TEST_F(EditFixture, SelectAllTakesTheCurrentPanelWithoutBackgrounds)
{
    AddBackground(1);
    CCardElement* a = Add({100, 100, 120, 120});
    Add({100, 100, 120, 120}, 2);
    CCardElement* c = Add({200, 100, 220, 120});
    edit.SelectAll();
    // The result follows the stacking order and leaves out both the background and the element on
    // panel 2.
    EXPECT_EQ(tracker.Selected(), (std::vector<CCardElement*>{a, c}));
}

TEST_F(EditFixture, TextStyleTogglesEachTextOnItsOwn)
{
    CCardElement* plain = Add<CTextElement>({100, 100, 200, 150});
    CCardElement* bold = Add<CTextElement>({100, 200, 200, 250});
    CCardElement* shape = Add({300, 100, 320, 120});
    bold->m_font->lfWeight = 700;
    Select({plain, bold, shape});
    CCanvasEditCommands::TextStyleState state;
    // The shape was selected after both texts and is passed over when the style is read.
    ASSERT_TRUE(edit.ReadSelectedTextStyle(state));
    EXPECT_TRUE(state.bold); // the text selected last
    // Each text flips its own weight instead of taking a common one, so the plain text becomes
    // bold (700) and the bold one normal (400).
    edit.ToggleTextStyle(CCanvasEditCommands::TextStyle::Bold);
    EXPECT_EQ(plain->m_font->lfWeight, 700);
    EXPECT_EQ(bold->m_font->lfWeight, 400);
    edit.ToggleTextStyle(CCanvasEditCommands::TextStyle::Italic);
    EXPECT_EQ(plain->m_font->lfItalic, 1);
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_FALSE(edit.IsSingleTextSelected());
}

TEST_F(EditFixture, AFlatLayoutKeepsFrontAndBackAndForgetsTheUndoLevels)
{
    CCardElement* front = Add({100, 100, 150, 150}, 1);
    Add({100, 100, 150, 150}, 2);
    Add({100, 100, 150, 150}, 3);
    CCardElement* back = Add({100, 100, 150, 150}, 4);
    // Leaves an undo level behind, otherwise the check at the end that none remain would prove
    // nothing.
    doc.SaveUndoSnapshot(0);
    doc.m_nCurrentPanel = 3;
    Select({front});
    // The 425 x 550 card cut flat from its own sheet of 850 x 1100 doubles.
    doc.ChangeCardLayout({850, 1100}, LAYOUT_FLAT);
    EXPECT_EQ(doc.m_nLayout, LAYOUT_FLAT);
    EXPECT_EQ(doc.m_nCardWidth, 850);
    EXPECT_EQ(doc.m_nCanvasHeight, 1200);
    // Panels 2 and 3 have no place on a flat card and their elements are removed. Panel 4, the
    // back, is renumbered to 2.
    EXPECT_EQ(Order(), (std::vector<CCardElement*>{front, back}));
    EXPECT_EQ(back->m_nPanel, 2);
    // Positions scale from the card's corner, not from the canvas origin: (100 - 50) x 850 / 425 +
    // 50 = 150, and 150 becomes 250 in the same way.
    EXPECT_EQ(RectOf(front), CRect(150, 150, 250, 250));
    EXPECT_EQ(doc.m_nCurrentPanel, 1);
    EXPECT_TRUE(doc.Selection().empty());
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(EditFixture, AFlatCardKeepsItsBackThroughALayoutChange)
{
    // Panel 2 is the back on a flat card but an inner panel on a folded one, so the new number
    // depends on the old layout as well as on the new one.
    doc.ChangeCardLayout({850, 1100}, LAYOUT_FLAT);
    CCardElement* front = Add({100, 100, 150, 150}, 1);
    CCardElement* back = Add({100, 100, 150, 150}, 2);
    doc.m_nCurrentPanel = 2;
    // Flat again on another sheet: nothing leaves, the back stays the back.
    doc.ChangeCardLayout({827, 1169}, LAYOUT_FLAT);
    EXPECT_EQ(Order(), (std::vector<CCardElement*>{front, back}));
    EXPECT_EQ(back->m_nPanel, 2);
    EXPECT_EQ(doc.m_nCurrentPanel, 2);
    // Folded, the back is panel 4.
    doc.ChangeCardLayout({850, 1100}, LAYOUT_QUARTER_FOLD_TALL);
    EXPECT_EQ(Order(), (std::vector<CCardElement*>{front, back}));
    EXPECT_EQ(front->m_nPanel, 1);
    EXPECT_EQ(back->m_nPanel, 4);
    EXPECT_EQ(doc.m_nCurrentPanel, 4);
}

TEST_F(EditFixture, ClickSelectionPrefersFilledThenSmallest)
{
    CCardElement* square = Add({100, 100, 140, 140});
    CCardElement* ellipse = Add<CEllipseElement>({60, 60, 300, 300});
    ellipse->m_bNoFill = 1;
    // The unfilled ellipse lies in front, the filled square is chosen.
    EXPECT_EQ(CCanvasHitTest::ClickSelect(doc, {120, 120}), square);
    square->m_bNoFill = 1;
    EXPECT_EQ(CCanvasHitTest::ClickSelect(doc, {120, 120}), square); // smaller
    EXPECT_EQ(CCanvasHitTest::ClickSelect(doc, {200, 200}), ellipse);
    // Unfilled and too large for a click.
    ellipse->SetRect(CRect(50, 50, 600, 900));
    EXPECT_EQ(CCanvasHitTest::ClickSelect(doc, {500, 500}), nullptr);
}

TEST_F(EditFixture, BackgroundsAreNeverClickedButBandedAndHit)
{
    CCardElement* background = AddBackground(1);
    EXPECT_EQ(CCanvasHitTest::ClickSelect(doc, {200, 200}), nullptr);
    EXPECT_EQ(CCanvasHitTest::HitTestElement(doc, {200, 200}), background);
    CCardElement* line = Add({100, 300, 300, 300});
    // The element has no height and the click lies one unit below it, so a click needs some
    // tolerance to find it.
    EXPECT_EQ(CCanvasHitTest::ClickSelect(doc, {200, 301}), line);
    EXPECT_EQ(CCanvasHitTest::ElementsInBand(doc, CRect(-10, -10, 500, 600)),
              (std::vector<CCardElement*>{background, line}));
    // The background overlaps this band but is not enclosed by it, and is therefore left out. The
    // larger band above encloses both elements and returns them from back to front.
    EXPECT_EQ(CCanvasHitTest::ElementsInBand(doc, CRect(90, 290, 310, 310)),
              (std::vector<CCardElement*>{line}));
}

} // namespace
