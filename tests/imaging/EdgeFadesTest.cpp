/*
 * Checks the two edge effects on small pictures whose results can be computed by hand. FadeEdges
 * blends chosen sides towards a colour, and SoftEdges lightens the top and left and darkens the
 * right and bottom. Both take the band as a percentage, rounded down, so it can shrink to nothing.
 */
#include "TestPictures.h"

#include "imaging/EdgeFades.h"

#include <gtest/gtest.h>

using namespace TestPictures;

namespace {

TEST(FadeEdges, BandOfZeroPixelsChangesNothing)
{
    const QImage noise = Noise(30, 20);
    // 30 x 3 / 100 = 0 and 20 x 3 / 100 = 0.
    EXPECT_EQ(Bytes(EdgeFades::FadeEdges(noise, 3, 15, RGB(255, 0, 0))), Bytes(noise));
}

TEST(FadeEdges, LeftReachesTheColourRightStopsAStepShort)
{
    const QImage black = Uniform(100, 10, qRgba(0, 0, 0, 200));
    const QImage out = EdgeFades::FadeEdges(black, 10, EDGE_LEFT | EDGE_RIGHT, RGB(255, 255, 255));
    EXPECT_EQ(out.pixel(0, 5), qRgba(255, 255, 255, 200));
    // The band is 10 wide and x = 9 keeps one tenth of the colour, 255 / 10 = 25. On the right, x
    // = 99 reaches nine tenths, 229.
    EXPECT_EQ(qRed(out.pixel(9, 5)), 25);
    EXPECT_EQ(qRed(out.pixel(10, 5)), 0);
    EXPECT_EQ(qRed(out.pixel(90, 5)), 0);
    EXPECT_EQ(qRed(out.pixel(99, 5)), 229);
}

TEST(FadeEdges, OnlyTheChosenSidesFadeTowardsTheColourByChannel)
{
    const QImage grey = Uniform(50, 40, qRgba(100, 100, 100, 255));
    // The band is 40 x 20 / 100 = 8 rows, so row 20 lies outside it.
    const QImage out = EdgeFades::FadeEdges(grey, 20, EDGE_TOP, RGB(200, 0, 100));
    EXPECT_EQ(out.pixel(25, 0), qRgba(200, 0, 100, 255));
    EXPECT_EQ(out.pixel(0, 20), grey.pixel(0, 20));
    EXPECT_EQ(out.pixel(25, 39), grey.pixel(25, 39));
}

TEST(SoftEdges, MitredBandsOfTheShorterSide)
{
    // 100 x 40 at 50 percent: a band of 20, s = 128 / 20.
    const QImage out = EdgeFades::SoftEdges(Uniform(100, 40, qRgba(127, 127, 127, 80)), 50);
    // Includes the corner at x = 99, where the top band's 20 prevails over the right band's 19.
    // 127 + 128 gives 255.
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(out.pixel(x, 0), qRgba(255, 255, 255, 80)) << x; // top band, d = 20
    for (int y = 1; y < 40; ++y)
        ASSERT_EQ(qRed(out.pixel(0, y)), 255) << y; // left band, d = 20
    EXPECT_EQ(qRed(out.pixel(99, 20)), 127 - 121);  // right band, d = 19
    EXPECT_EQ(qRed(out.pixel(50, 39)), 127 - 121);  // bottom band, d = 19
    EXPECT_EQ(qRed(out.pixel(50, 20)), 127);        // outside every band
    EXPECT_EQ(qRed(out.pixel(80, 20)), 127);        // right band, d = 0
}

TEST(SoftEdges, ZeroBandAndTinyPicturesAreSafe)
{
    const QImage noise = Noise(40, 30);
    EXPECT_EQ(Bytes(EdgeFades::SoftEdges(noise, 2)), Bytes(noise)); // 30 x 2 / 100 = 0
    // At 100 percent opposite bands overlap, so only completion and size are checked.
    for (QSize size : {QSize(1, 1), QSize(1, 50), QSize(3, 2)}) {
        const QImage tiny = Noise(size.width(), size.height());
        EXPECT_EQ(EdgeFades::SoftEdges(tiny, 100).size(), size);
        EXPECT_EQ(EdgeFades::FadeEdges(tiny, 100, 15, 0).size(), size);
    }
}

} // namespace
