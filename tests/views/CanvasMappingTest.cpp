#include "views/CanvasMapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const CSize kCard{425, 550};

// At 75 % the 525 x 650 canvas is shown in 318 x 412 pixels, at 100 % in
// 425 x 550: every conversion takes the floor of the exact quotient.
struct MappingCase {
    float zoom;
    CSize viewport;
    int cardLeftPixel;   // canvas x 50
    int cardRightPixel;  // canvas x 475
    int cardBottomPixel; // canvas y 600
    int canvasOfPixel10; // canvas x of pixel 10
};

class CanvasMappingExample : public ::testing::TestWithParam<MappingCase> {};

TEST_P(CanvasMappingExample, MapsTheCardExactly)
{
    const MappingCase c = GetParam();
    const CCanvasMapping mapping(kCard, c.zoom);
    EXPECT_EQ(mapping.CanvasSize(), CSize(525, 650));
    EXPECT_EQ(mapping.ViewportSize(), c.viewport);
    EXPECT_EQ(mapping.ToPixelX(50), c.cardLeftPixel);
    EXPECT_EQ(mapping.ToPixelX(475), c.cardRightPixel);
    EXPECT_EQ(mapping.ToPixelY(600), c.cardBottomPixel);
    EXPECT_EQ(mapping.ToCanvasX(10), c.canvasOfPixel10);
    // The far corner of the canvas is the far corner of the viewport.
    EXPECT_EQ(mapping.LogicalToDevice(CPoint{525, 650}), CPoint(c.viewport.cx, c.viewport.cy));
    EXPECT_EQ(mapping.DeviceToLogical(CPoint{c.viewport.cx, c.viewport.cy}), CPoint(525, 650));
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, CanvasMappingExample,
    ::testing::Values(
        // 50 x 318 / 525 = 30.29; 475 x 318 / 525 = 287.71; 600 x 412 / 650 = 380.3; 10 x 525 / 318 = 16.5
        MappingCase{0.75f, {318, 412}, 30, 287, 380, 17},
        // 50 x 425 / 525 = 40.48; 475 x 425 / 525 = 384.5; 600 x 550 / 650 = 507.7; 10 x 525 / 425 = 12.35
        MappingCase{1.0f, {425, 550}, 40, 384, 507, 13}));

TEST(CanvasMapping, ScrollShiftsPixelsAndCanvasPointsConsistently)
{
    const CCanvasMapping mapping(kCard, 1.0f, CPoint{100, 40});
    EXPECT_EQ(mapping.ToPixelX(475), 384 - 100);
    EXPECT_EQ(mapping.ToCanvasX(-100), 0);
    EXPECT_EQ(mapping.ToCanvasY(0), 48); // 40 x 650 / 550 = 47.27
    // Left of the canvas the first unit of a pixel lies below zero.
    EXPECT_EQ(mapping.ToCanvasX(-101), -1);
    EXPECT_EQ(mapping.ToCanvasX(-102), -2);
}

TEST(CanvasMapping, RectanglesAreNormalisedAndTheTransformAgrees)
{
    const CCanvasMapping mapping(kCard, 0.75f, CPoint{5, 7});
    EXPECT_EQ(mapping.LogicalToDevice(CRect(475, 600, 50, 50)), CRect(25, 24, 282, 373));
    const QPointF p = mapping.Transform().map(QPointF(475, 600));
    EXPECT_EQ(int(std::floor(p.x())), mapping.ToPixelX(475));
    EXPECT_EQ(int(std::floor(p.y())), mapping.ToPixelY(600));
}

TEST(CanvasMapping, EveryPixelMapsBackOntoItselfUpToOneUnitAPixel)
{
    for (const float zoom : {0.25f, 0.5f, 0.75f, 1.0f}) {
        const CCanvasMapping mapping(kCard, zoom, CPoint{3, 9});
        for (int p = -3; p < mapping.ViewportSize().cx; ++p)
            ASSERT_EQ(mapping.ToPixelX(mapping.ToCanvasX(p)), p) << zoom << " " << p;
        for (int p = -9; p < mapping.ViewportSize().cy; ++p)
            ASSERT_EQ(mapping.ToPixelY(mapping.ToCanvasY(p)), p) << zoom << " " << p;
    }
}

} // namespace
