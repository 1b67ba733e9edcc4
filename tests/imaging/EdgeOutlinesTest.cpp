#include "imaging/EdgeOutlines.h"
#include "imaging/EdgeFlags.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using EdgeOutlines::Outline;
using ::testing::ElementsAreArray;

namespace {

TEST(SawtoothOutline, LeftEdgeOf200PixelsAtDepth20)
{
    // h = 10, n = 21, m = 10, step = 20, rest 0: teeth rising 20 pixels each.
    Outline expected = {{0, 200}};
    for (int k = 1; k <= 9; ++k) {
        expected.emplace_back(20, 200 - 20 * k);
        expected.emplace_back(0, 200 - 20 * k);
    }
    expected.emplace_back(20, 0);
    expected.emplace_back(0, 0);
    const auto outlines = EdgeOutlines::Sawtooth(300, 200, 20, EDGE_LEFT);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_THAT(outlines[0], ElementsAreArray(expected));
}

TEST(SawtoothOutline, RestIsSpreadOverTheFirstSteps)
{
    // Top edge of 107: h = 10, n = 11, m = 5, step = 21, rest 2. The rest is
    // decreased before every point, so only the first tooth gets the extra.
    const auto outlines = EdgeOutlines::Sawtooth(107, 100, 20, EDGE_TOP);
    ASSERT_EQ(outlines.size(), 1u);
    const Outline& o = outlines[0];
    ASSERT_EQ(o.size(), 11u);
    EXPECT_EQ(o[0], QPoint(0, 0));
    EXPECT_EQ(o[1], QPoint(22, 20));
    EXPECT_EQ(o[2], QPoint(22, 0));
    EXPECT_EQ(o[3], QPoint(43, 20));
    EXPECT_EQ(o[9], QPoint(107, 20));
    EXPECT_EQ(o[10], QPoint(107, 0));
}

TEST(ZigzagOutline, LeftEdgeOf100PixelsAtDepth10)
{
    // n = 13, step = 10.
    Outline expected = {{0, 0}, {10, 0}};
    for (int i = 2; i <= 10; ++i)
        expected.emplace_back(i % 2 ? 10 : 0, 10 * (i - 1));
    expected.emplace_back(10, 100);
    expected.emplace_back(0, 100);
    const auto outlines = EdgeOutlines::Zigzag(200, 100, 10, EDGE_LEFT);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_THAT(outlines[0], ElementsAreArray(expected));
}

TEST(ZigzagOutline, TopEdgeLeavesTheCornersOfLeftAndRight)
{
    const auto outlines = EdgeOutlines::Zigzag(120, 100, 10, EDGE_LEFT | EDGE_TOP | EDGE_RIGHT);
    ASSERT_EQ(outlines.size(), 3u);
    const Outline& top = outlines[1];
    // x from 10 to 110: L = 100, n = 11, step 10.
    ASSERT_EQ(top.size(), 11u);
    EXPECT_EQ(top.front(), QPoint(10, 0));
    EXPECT_EQ(top[1], QPoint(20, 10));
    EXPECT_EQ(top[2], QPoint(30, 0));
    EXPECT_EQ(top.back(), QPoint(110, 0));
}

TEST(EdgeOutlines, SidesTooShortForTheirTeethAreSkipped)
{
    // Left and right edges of 15 pixels at depth 10 are shorter than 2 x depth.
    EXPECT_EQ(EdgeOutlines::Zigzag(200, 15, 10, EDGE_LEFT | EDGE_RIGHT).size(), 0u);
    EXPECT_EQ(EdgeOutlines::Zigzag(200, 15, 10, EDGE_TOP).size(), 1u);
    // A left edge of 20 - 30 pixels (bottom selected) has no length.
    EXPECT_EQ(EdgeOutlines::Sawtooth(300, 20, 30, EDGE_LEFT | EDGE_BOTTOM).size(), 1u); // the bottom only
    EXPECT_EQ(EdgeOutlines::Sawtooth(300, 20, 1, 15).size(), 0u);                       // no half depth
    std::minstd_rand random(1);
    EXPECT_EQ(EdgeOutlines::Torn(300, 1, 5, EDGE_LEFT, random).size(), 0u);
}

TEST(TornOutline, CornersEveryHalfDepthWithinTheDepth)
{
    for (int depth : {3, 10}) {
        std::minstd_rand random(42);
        const auto outlines = EdgeOutlines::Torn(50, 100, depth, EDGE_LEFT, random);
        ASSERT_EQ(outlines.size(), 1u);
        const Outline& o = outlines[0];
        ASSERT_EQ(o.size(), 100u);
        EXPECT_EQ(o.front(), QPoint(0, 0));
        EXPECT_EQ(o.back(), QPoint(0, 100));
        std::set<int> xs;
        for (std::size_t i = 2; i + 2 < o.size(); ++i) {
            EXPECT_GE(o[i].x(), 0);
            EXPECT_LT(o[i].x(), depth);
            xs.insert(o[i].x());
            if (depth == 3)
                EXPECT_EQ(o[i].y(), int(i)); // a corner at every pixel
            else
                EXPECT_EQ(o[i].y() % 5, 0) << i; // runs of 5 collapse onto their first point
        }
        EXPECT_GT(xs.size(), 1u);
    }
}

TEST(TornOutline, SameSeedSameTear)
{
    std::minstd_rand a(9);
    std::minstd_rand b(9);
    EXPECT_EQ(EdgeOutlines::Torn(80, 60, 12, 15, a), EdgeOutlines::Torn(80, 60, 12, 15, b));
}

TEST(WaveOutline, SwingsBetweenTheSideAndTwiceTheDepth)
{
    const auto outlines = EdgeOutlines::Wave(100, 60, 8, 15);
    ASSERT_EQ(outlines.size(), 4u);
    const Outline& left = outlines[0];
    ASSERT_EQ(left.size(), 32u); // 60 / 2 + 2
    EXPECT_EQ(left[1].y(), 0);
    EXPECT_EQ(left[30].y(), 60);
    for (const QPoint& p : left) {
        EXPECT_GE(p.x(), 0);
        EXPECT_LE(p.x(), 16);
    }
    const Outline& right = outlines[2];
    for (const QPoint& p : right)
        EXPECT_GE(p.x(), 100 - 16);
}

} // namespace
