/*
 * Drives the selection tracker on a real document through whole mouse gestures: elements are added
 * and selected, BeginTrack takes the press, TrackTo the movement, and EndTrack or CancelTrack
 * finishes. The outcome is read from the element rectangles, the return values and CanUndo. Hit
 * tests against a bare rectangle and the choice of cursor need no document. Handle drawing is
 * checked by painting into an image and sampling single pixels.
 */
#include "views/SelectionTracker.h"
#include "document/CardDoc.h"
#include "elements/RectElement.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "views/CanvasMapping.h"

#include <gtest/gtest.h>

namespace {

// Puts a rectangle on panel 1 without selecting it. The document owns the element; the pointer
// returned is for looking at it and selecting it, and must not be deleted.
CCardElement* AddRect(CCardDoc& doc, CRect r, bool locked = false)
{
    auto e = std::make_unique<CRectElement>(r.TopLeft(), r.BottomRight());
    e->m_nPanel = 1;
    e->m_bLocked = locked;
    // Taken before the move, which leaves e empty.
    CCardElement* raw = e.get();
    doc.m_elements.push_back(std::move(e));
    return raw;
}

// The handles the tracker draws on white.
QImage DrawnSelection(const CSelectionTracker& tracker, const CCanvasMapping& mapping)
{
    // A little larger than the 425 x 550 that the tests give the mapping, so handles at its edges
    // still have pixels to land on.
    QImage image(450, 560, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. White also lets a test read a white pixel as a spot
    // where nothing was drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    tracker.DrawSelection(painter, mapping);
    return image;
}

CRect RectOf(const CCardElement* e)
{
    CRect r;
    e->GetRect(&r);
    return r;
}

// A point and the hit code expected for it on the one rectangle that the table test uses.
struct HitCase {
    CPoint point;
    int hit;
};

class TrackerHitTable : public ::testing::TestWithParam<HitCase> {};

// The handles of (100, 100)-(200, 150): five units square, lying outside
// the rectangle but for their inner row and column.
TEST_P(TrackerHitTable, HandlesThenBody)
{
    const HitCase c = GetParam();
    EXPECT_EQ(CSelectionTracker::HitTestRect(CRect(100, 100, 200, 150), c.point), c.hit)
        << c.point.x << "," << c.point.y;
}

// The corner points fix the border between handle and body: (100, 100) is the innermost unit of
// the top-left handle, and (101, 101), one unit further in, is already the body.
INSTANTIATE_TEST_SUITE_P(Points, TrackerHitTable,
                         ::testing::Values(HitCase{{97, 97}, CSelectionTracker::hitTopLeft},
                                           HitCase{{100, 100}, CSelectionTracker::hitTopLeft},
                                           HitCase{{203, 97}, CSelectionTracker::hitTopRight},
                                           HitCase{{203, 153}, CSelectionTracker::hitBottomRight},
                                           HitCase{{97, 153}, CSelectionTracker::hitBottomLeft},
                                           HitCase{{149, 97}, CSelectionTracker::hitTop},
                                           HitCase{{203, 124}, CSelectionTracker::hitRight},
                                           HitCase{{149, 153}, CSelectionTracker::hitBottom},
                                           HitCase{{97, 124}, CSelectionTracker::hitLeft},
                                           HitCase{{101, 101}, CSelectionTracker::hitMiddle},
                                           HitCase{{150, 125}, CSelectionTracker::hitMiddle},
                                           // Between two handles outside the rectangle, and far away.
                                           HitCase{{120, 97}, CSelectionTracker::hitNothing},
                                           HitCase{{300, 300}, CSelectionTracker::hitNothing}));

// The cursor's diagonal must run the way its corner is dragged, so top-left and bottom-left get
// opposite ones.
TEST(SelectionTracker, CursorsFollowTheHandles)
{
    EXPECT_EQ(CSelectionTracker::CursorForHit(CSelectionTracker::hitTopLeft), Qt::SizeFDiagCursor);
    EXPECT_EQ(CSelectionTracker::CursorForHit(CSelectionTracker::hitBottomLeft), Qt::SizeBDiagCursor);
    EXPECT_EQ(CSelectionTracker::CursorForHit(CSelectionTracker::hitTop), Qt::SizeVerCursor);
    EXPECT_EQ(CSelectionTracker::CursorForHit(CSelectionTracker::hitLeft), Qt::SizeHorCursor);
    EXPECT_EQ(CSelectionTracker::CursorForHit(CSelectionTracker::hitMiddle), Qt::SizeAllCursor);
}

// The document is declared first because the tracker is built on it; members are destroyed in
// reverse, so the tracker also goes first.
struct TrackerFixture : ::testing::Test {
    CCardDoc doc;
    CSelectionTracker tracker{doc};
};

// Press and release at the same point. EndTrack reports no change, and the undo list must stay
// empty, or a plain click would cost the user an undo step.
TEST_F(TrackerFixture, AClickWithoutMovementTakesNoUndoLevel)
{
    CCardElement* e = AddRect(doc, {100, 100, 200, 150});
    doc.AddToSelection(e);
    ASSERT_TRUE(tracker.BeginTrack({150, 125}));
    EXPECT_FALSE(tracker.EndTrack({150, 125}));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(RectOf(e), CRect(100, 100, 200, 150));
}

// The result depends on the press and release points alone: (127, 131) less (120, 120) is (7, 11),
// so the first rectangle goes from (100, 100) to (107, 111). The step to (130, 125) on the way
// must not add up. The odd sizes, 43 x 51 and 33 x 77, would show any rounding.
TEST_F(TrackerFixture, MovingThreeOfWhichOneIsLockedMovesTwoByTheExactDelta)
{
    CCardElement* a = AddRect(doc, {100, 100, 143, 151});
    CCardElement* locked = AddRect(doc, {200, 100, 250, 150}, true);
    CCardElement* c = AddRect(doc, {300, 100, 333, 177});
    for (CCardElement* e : {a, locked, c})
        doc.AddToSelection(e);
    ASSERT_TRUE(tracker.BeginTrack({120, 120}));
    EXPECT_TRUE(tracker.TrackTo({130, 125}));
    EXPECT_TRUE(tracker.EndTrack({127, 131}));
    EXPECT_EQ(RectOf(a), CRect(107, 111, 150, 162));
    EXPECT_EQ(RectOf(locked), CRect(200, 100, 250, 150));
    EXPECT_EQ(RectOf(c), CRect(307, 111, 340, 188));
    EXPECT_TRUE(doc.CanUndo());
}

// Cancelling a move does not put the element back: the (10, 10) reached by the last TrackTo stays,
// and CancelTrack returns true for a changed document.
TEST_F(TrackerFixture, EscDuringAMoveKeepsTheLastMouseMovement)
{
    CCardElement* e = AddRect(doc, {100, 100, 200, 150});
    doc.AddToSelection(e);
    ASSERT_TRUE(tracker.BeginTrack({150, 125}));
    tracker.TrackTo({160, 135});
    EXPECT_TRUE(tracker.CancelTrack());
    EXPECT_EQ(RectOf(e), CRect(110, 110, 210, 160));
}

// Unlike a move, a resize shows its progress in TrackedRect. After a cancel the element has its
// old rectangle and CancelTrack returns false.
TEST_F(TrackerFixture, EscDuringAResizeRestoresWithoutAnUndoLevel)
{
    CCardElement* e = AddRect(doc, {100, 100, 200, 150});
    doc.AddToSelection(e);
    ASSERT_TRUE(tracker.BeginTrack({203, 153})); // bottom-right handle
    tracker.TrackTo({260, 190});
    EXPECT_EQ(tracker.TrackedRect(), CRect(100, 100, 260, 190));
    EXPECT_FALSE(tracker.CancelTrack());
    EXPECT_EQ(RectOf(e), CRect(100, 100, 200, 150));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(TrackerFixture, AResizeSetsTheEdgesAndStopsAtTheMinimum)
{
    CCardElement* a = AddRect(doc, {100, 100, 200, 150});
    CCardElement* b = AddRect(doc, {300, 100, 400, 150});
    doc.AddToSelection(a);
    doc.AddToSelection(b);
    ASSERT_TRUE(tracker.BeginTrack({97, 124})); // left handle of a
    // Grabbing a handle narrows the selection to the element it belongs to, so the second
    // rectangle drops out.
    EXPECT_EQ(tracker.Selected(), (std::vector<CCardElement*>{a}));
    tracker.TrackTo({260, 124}); // past the right edge
    EXPECT_TRUE(tracker.EndTrack({260, 124}));
    // The left edge was dragged to 260, beyond the right edge at 200. It stops MIN_SIZE short of
    // the right edge instead of turning the rectangle inside out.
    EXPECT_EQ(RectOf(a), CRect(200 - CSelectionTracker::MIN_SIZE, 100, 200, 150));
    EXPECT_TRUE(doc.CanUndo());
}

// Pins down an asymmetry with a plain click: the locked rectangle keeps its size, yet the release
// leaves something to undo.
TEST_F(TrackerFixture, ALockedElementIsNotResizedButTheReleaseTakesAnUndoLevel)
{
    CCardElement* e = AddRect(doc, {100, 100, 200, 150}, true);
    doc.AddToSelection(e);
    ASSERT_TRUE(tracker.BeginTrack({203, 153}));
    tracker.TrackTo({240, 170});
    tracker.EndTrack({240, 170});
    EXPECT_EQ(RectOf(e), CRect(100, 100, 200, 150));
    EXPECT_TRUE(doc.CanUndo());
}

TEST_F(TrackerFixture, StraightLinesCanBeGrabbed)
{
    // Top and bottom are both 200, so the rectangle has no height. The press one unit below must
    // still count as the body, or such a line could not be dragged.
    CCardElement* line = AddRect(doc, {100, 200, 300, 200});
    doc.AddToSelection(line);
    EXPECT_EQ(tracker.HitTest({150, 201}), CSelectionTracker::hitMiddle);
}

TEST_F(TrackerFixture, LockedElementsShowRedHandles)
{
    CCardElement* open = AddRect(doc, {100, 100, 200, 150});
    CCardElement* locked = AddRect(doc, {300, 100, 400, 150}, true);
    doc.AddToSelection(open);
    doc.AddToSelection(locked);
    const CCanvasMapping mapping({425, 550}, 1.0f);
    const QImage image = DrawnSelection(tracker, mapping);
    const CRect openPixels = mapping.LogicalToDevice(CRect(100, 100, 200, 150));
    const CRect lockedPixels = mapping.LogicalToDevice(CRect(300, 100, 400, 150));
    // HandleRect works on whatever rectangle it gets, so passing device pixels gives the handle as
    // drawn.
    const CRect openHandle = CSelectionTracker::HandleRect(openPixels, CSelectionTracker::hitTopLeft);
    const CRect lockedHandle = CSelectionTracker::HandleRect(lockedPixels, CSelectionTracker::hitBottom);
    // Two pixels in from the corner is the centre of a five-pixel handle, clear of its edges.
    EXPECT_EQ(image.pixel(openHandle.left + 2, openHandle.top + 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(lockedHandle.left + 2, lockedHandle.top + 2), qRgb(255, 0, 0));
    // No outline: the middle of the top edge between the handles stays white.
    EXPECT_EQ(image.pixel(openPixels.left + 20, openPixels.top), qRgb(255, 255, 255));
}

TEST_F(TrackerFixture, SidesOfNineteenUnitsOrLessShowAndHitNoMiddleHandles)
{
    using T = CSelectionTracker;
    // The limit lies between 19 and 20: a width of 119 - 100 = 19 loses the top and bottom middle
    // handles, while 120 - 100 = 20 keeps them. Height decides the left and right ones in the same
    // way.
    struct Case {
        CRect rect;
        bool alongWidth;  // top and bottom middle handles
        bool alongHeight; // left and right middle handles
    };
    for (const Case c : {Case{{100, 100, 119, 160}, false, true}, Case{{100, 100, 120, 160}, true, true},
                         Case{{100, 100, 160, 119}, true, false}, Case{{100, 100, 115, 110}, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.rect.Width() << " x " << c.rect.Height());
        // Takes the place a handle would have even where the side is too short to show it, so
        // absence can be tested too.
        const auto centre = [&](int handle) { return T::HandleRect(c.rect, handle).CenterPoint(); };
        // A press on the handle's place hits the handle, or the body it lies over, never the handle.
        EXPECT_EQ(T::HitTestRect(c.rect, centre(T::hitTop)) == T::hitTop, c.alongWidth);
        EXPECT_EQ(T::HitTestRect(c.rect, centre(T::hitBottom)) == T::hitBottom, c.alongWidth);
        EXPECT_EQ(T::HitTestRect(c.rect, centre(T::hitLeft)) == T::hitLeft, c.alongHeight);
        EXPECT_EQ(T::HitTestRect(c.rect, centre(T::hitRight)) == T::hitRight, c.alongHeight);
        EXPECT_EQ(T::HitTestRect(c.rect, centre(T::hitTopLeft)), T::hitTopLeft);

        // Drawn at zoom 1: the corner handles always, the middle ones as they hit.
        doc.ClearSelection();
        // Rectangles from earlier rounds stay in the document; with the selection cleared first,
        // this one alone is selected when the handles are drawn.
        doc.AddToSelection(AddRect(doc, c.rect));
        const CCanvasMapping mapping({425, 550}, 1.0f);
        const QImage image = DrawnSelection(tracker, mapping);
        const CRect pixels = mapping.LogicalToDevice(c.rect);
        // Black marks a handle of an unlocked element, and the elements here are all unlocked.
        const auto shown = [&](int handle) {
            const CPoint p = T::HandleRect(pixels, handle).CenterPoint();
            return image.pixel(p.x, p.y) == qRgb(0, 0, 0);
        };
        EXPECT_TRUE(shown(T::hitBottomRight));
        EXPECT_EQ(shown(T::hitTop), c.alongWidth);
        EXPECT_EQ(shown(T::hitBottom), c.alongWidth);
        EXPECT_EQ(shown(T::hitLeft), c.alongHeight);
        EXPECT_EQ(shown(T::hitRight), c.alongHeight);
    }
}

} // namespace
