/*
 * Tests the two freehand elements, which keep a growing array of points and a rectangle fitted
 * around it. The typed tests run once for each class with the same expectations, from adding
 * points through bounds, moving and resizing to cloning. The two tests at the end draw the
 * elements, and there the classes differ: the shape is filled, the line is not, and neither
 * strokes the side back to its first point.
 */
#include "ElementTestSupport.h"

#include "elements/FreehandLineElement.h"
#include "elements/FreehandShapeElement.h"

#include <gtest/gtest.h>

using namespace ElementTest;

namespace {

template <class T> class FreehandTest : public ::testing::Test {
};
using FreehandClasses = ::testing::Types<CFreehandLineElement, CFreehandShapeElement>;
TYPED_TEST_SUITE(FreehandTest, FreehandClasses);

template <class T> void Add(T& e, std::initializer_list<CPoint> points)
{
    for (const CPoint& p : points)
        e.AddPoint(&p);
}

TYPED_TEST(FreehandTest, AddPointDropsOnlyAnImmediateRepeat)
{
    TypeParam e(CPoint(0, 0), CPoint(1, 1));
    EXPECT_EQ(e.m_nCount, 0);
    EXPECT_EQ(e.m_nCapacity, 0);
    // The second point equals the one just kept and is dropped. The last also equals an earlier
    // point, but not its direct predecessor, so it stays and the count is 3.
    Add(e, {{10, 10}, {10, 10}, {12, 10}, {10, 10}});
    ASSERT_EQ(e.m_nCount, 3);
    EXPECT_TRUE(e.m_points[0].Equals({10, 10}));
    EXPECT_TRUE(e.m_points[1].Equals({12, 10}));
    EXPECT_TRUE(e.m_points[2].Equals({10, 10}));
}

TYPED_TEST(FreehandTest, CapacityGrowsByTenBeforeTheRepeatTest)
{
    TypeParam e(CPoint(0, 0), CPoint(1, 1));
    Add(e, {{0, 0}});
    EXPECT_EQ(e.m_nCapacity, 10);
    for (int i = 1; i < 10; ++i)
        Add(e, {{i, 0}});
    EXPECT_EQ(e.m_nCount, 10);
    EXPECT_EQ(e.m_nCapacity, 10);
    // A repeat arriving while the array is full still grows it, and is dropped.
    Add(e, {{9, 0}});
    EXPECT_EQ(e.m_nCount, 10);
    EXPECT_EQ(e.m_nCapacity, 20);
    // The dropped repeat already made room, so the eleventh point is stored without another
    // growth.
    Add(e, {{10, 0}});
    EXPECT_EQ(e.m_nCount, 11);
    EXPECT_EQ(e.m_nCapacity, 20);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(e.m_points[i].Equals({float(i), 0}));
}

// A stroke keeps no more points than a card file may hold.
TYPED_TEST(FreehandTest, AddPointStopsAtTheMostPointsAStrokeKeeps)
{
    TypeParam e(CPoint(0, 0), CPoint(1, 1));
    // x starts again at 0 after 999 while y goes up by one, so no point equals the one before it
    // and none is dropped as a repeat. Six points more than the limit are offered.
    for (int i = 0; i <= CFreehandElement::kMaxPoints + 5; ++i)
        Add(e, {{i % 1000, i / 1000}});
    EXPECT_EQ(e.m_nCount, CFreehandElement::kMaxPoints);
    // Room grows by ten at a time, so the array may end up to ten places above the limit even
    // though the count may not.
    EXPECT_LE(e.m_nCapacity, CFreehandElement::kMaxPoints + 10);
}

TYPED_TEST(FreehandTest, RecalcBoundsTruncatesTowardZero)
{
    TypeParam e(CPoint(0, 0), CPoint(1, 1));
    e.RecalcBounds();
    // Without points there is nothing to fit, and the rectangle from the constructor stays.
    EXPECT_EQ(e.m_rect, CRect(0, 0, 1, 1));
    // AddPoint takes whole coordinates, so fractions have to be written into the array directly.
    // Count and capacity must then be set by hand to match it.
    e.m_nCapacity = e.m_nCount = 2;
    e.m_points = std::make_unique<Gdiplus::PointF[]>(2);
    e.m_points[0] = {5.7f, 3.2f};
    e.m_points[1] = {-2.5f, 8.9f};
    e.RecalcBounds();
    // x runs from -2.5 to 5.7 and becomes -2 to 5. Rounding down would give -3 on the left, and
    // rounding to nearest 6 on the right.
    EXPECT_EQ(e.m_rect, CRect(-2, 3, 5, 8));
}

TYPED_TEST(FreehandTest, AddedPointsFitTheRectangleAndDrawingLeavesIt)
{
    TypeParam e(CPoint(0, 0), CPoint(400, 400));
    Add(e, {{50, 60}, {120, 70}});
    // The first added points replace the dragged rectangle instead of extending it; otherwise it
    // would still reach to 400.
    EXPECT_EQ(e.m_rect, CRect(50, 60, 120, 70));
    Add(e, {{90, 140}});
    EXPECT_EQ(e.m_rect, CRect(50, 60, 120, 140));
    // A card may keep another rectangle; drawing it changes nothing.
    e.SetRect(CRect(40, 50, 130, 150));
    Render(e, 200, 200);
    EXPECT_EQ(e.m_rect, CRect(40, 50, 130, 150));
}

TYPED_TEST(FreehandTest, MoveAndResizeCarryThePoints)
{
    TypeParam e(CPoint(0, 0), CPoint(1, 1));
    Add(e, {{10, 10}, {30, 20}, {20, 50}});
    e.RecalcBounds();
    // The new rectangle has the same size as (10, 10, 30, 50) and lies 30 further right, so each x
    // grows by 30 and y stays.
    e.MoveTo(CRect(40, 10, 60, 50));
    EXPECT_TRUE(e.m_points[0].Equals({40, 10}));
    EXPECT_TRUE(e.m_points[1].Equals({60, 20}));
    EXPECT_TRUE(e.m_points[2].Equals({50, 50}));
    EXPECT_EQ(e.m_rect, CRect(40, 10, 60, 50));
    // The width doubles from 20 to 40 with the left edge held at 40: x = 60 becomes 40 + 20 * 2 =
    // 80, and x = 50 becomes 60. The height is the same, so y stays.
    e.ResizeTo(CRect(40, 10, 80, 50));
    EXPECT_TRUE(e.m_points[1].Equals({80, 20}));
    EXPECT_TRUE(e.m_points[2].Equals({60, 50}));
    EXPECT_EQ(e.m_rect, CRect(40, 10, 80, 50));
}

TYPED_TEST(FreehandTest, AStrokeWithoutExtentResizesByOneOnThatAxis)
{
    // A straight vertical stroke, and a single point.
    TypeParam vertical(CPoint(0, 0), CPoint(1, 1));
    Add(vertical, {{20, 10}, {20, 40}});
    vertical.RecalcBounds();
    // The stroke has no width to divide by, so x is scaled by one and just moves from 20 to 100.
    // The height goes from 30 to 60, which takes y = 40 to 10 + 30 * 2 = 70.
    vertical.ResizeTo(CRect(100, 10, 150, 70));
    EXPECT_TRUE(vertical.m_points[0].Equals({100, 10}));
    EXPECT_TRUE(vertical.m_points[1].Equals({100, 70}));

    TypeParam single(CPoint(0, 0), CPoint(1, 1));
    Add(single, {{30, 30}});
    single.RecalcBounds();
    single.ResizeTo(CRect(35, 40, 60, 90));
    EXPECT_TRUE(single.m_points[0].Equals({35, 40}));
    // A lone point lands on the new top left corner, and the rectangle is fitted to it again, so
    // the requested 25 by 50 size is not kept.
    EXPECT_EQ(single.m_rect, CRect(35, 40, 35, 40));
}

TYPED_TEST(FreehandTest, CloneHoldsExactlyTheSourcePoints)
{
    TypeParam e(CPoint(0, 0), CPoint(1, 1));
    for (int i = 0; i < 25; ++i)
        Add(e, {{i, i * 2}});
    // After 25 points the source has room for 30, while the copy gets an array of exactly 25.
    const auto copy = e.Clone();
    const auto& typed = static_cast<const TypeParam&>(*copy);
    EXPECT_EQ(typed.m_nCount, 25);
    EXPECT_EQ(typed.m_nCapacity, 25);
    // The arrays must be separate, or moving one element would also move the points of the other.
    EXPECT_NE(typed.m_points.get(), e.m_points.get());
    for (int i = 0; i < 25; ++i)
        EXPECT_TRUE(typed.m_points[i].Equals(e.m_points[i]));

    TypeParam empty(CPoint(0, 0), CPoint(1, 1));
    const auto emptyCopy = empty.Clone();
    EXPECT_EQ(static_cast<const TypeParam&>(*emptyCopy).m_points, nullptr);
}

TEST(FreehandShape, FilledPolygonWithoutTheClosingSide)
{
    CFreehandShapeElement e(CPoint(0, 0), CPoint(1, 1));
    Add(e, {{100, 100}, {300, 100}, {300, 300}, {100, 300}});
    e.m_nFillStyle = 1;
    e.m_fillColor1 = 0xFFFF0000u;
    e.m_lineColor = 0xFF0000FFu;
    e.m_nLineWidth = 6;
    const QImage image = Render(e, 400, 400);
    EXPECT_TRUE(Near(image.pixel(200, 200), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(image.pixel(200, 100), qRgb(0, 0, 255)));
    // The closing side, from the last point back to the first, is not stroked.
    EXPECT_TRUE(Near(image.pixel(98, 200), qRgb(255, 255, 255)));
    // This pixel lies two outside the right side, within the 6-wide stroke from 297 to 303. It
    // mirrors the white one at 98, which shows that a stroked left side would have been seen
    // there.
    EXPECT_TRUE(Near(image.pixel(302, 200), qRgb(0, 0, 255)));
}

TEST(FreehandLine, DrawnOpenAndNeverFilled)
{
    CFreehandLineElement e(CPoint(0, 0), CPoint(1, 1));
    Add(e, {{100, 100}, {300, 100}, {300, 300}});
    e.m_nLineWidth = 4;
    e.m_bNoFill = 0;
    e.m_fillColor1 = 0xFFFF0000u;
    const QImage image = Render(e, 400, 400);
    EXPECT_TRUE(Near(image.pixel(200, 100), qRgb(0, 0, 0)));
    // The first of these pixels is inside the triangle the points span, where a fill would show.
    // The second is on the straight line from the last point back to the first, where a closing
    // side would.
    EXPECT_TRUE(Near(image.pixel(250, 150), qRgb(255, 255, 255)));
    EXPECT_TRUE(Near(image.pixel(200, 200), qRgb(255, 255, 255)));
}

} // namespace
