#include "TestPictures.h"

#include "imaging/EdgeFlags.h"
#include "imaging/ImageEdgeEffect.h"
#include "imaging/PictureEffect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

using namespace TestPictures;

namespace {

constexpr int kStyles[] = {EFFECT_TORN_EDGES, EFFECT_SAWTOOTH_EDGES, EFFECT_ZIGZAG_EDGES, EFFECT_WAVE_EDGES};
constexpr COLORREF kColour = RGB(10, 20, 30);
constexpr QRgb kPaint = 0xFF0A141Eu;

// The torn edges' offsets come from here.
std::minstd_rand g_random;

QImage Cut(const QImage& picture, int style, int depth, int edges, bool shadow = false)
{
    return CImageEdgeEffect::Apply(picture, style, depth, edges, kColour, shadow,
                                   CImageEdgeEffect::kShadowGrey, 5, 5, 2, g_random);
}

TEST(ImageEdgeEffect, WithoutShadowUncutPixelsStayAndCutOnesAreTheColour)
{
    // Noise of every alpha: semi-transparent pixels keep their alpha.
    const QImage noise = Noise(120, 80);
    for (int style : kStyles) {
        g_random.seed(5);
        const QImage out = Cut(noise, style, 10, 15);
        ASSERT_EQ(out.size(), noise.size());
        int cut = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 120; ++x) {
                const QRgb p = out.pixel(x, y);
                if (p == kPaint) {
                    ++cut;
                    continue;
                }
                ASSERT_EQ(p, noise.pixel(x, y)) << style << " at " << x << "," << y;
            }
        }
        for (int y = 21; y < 59; ++y)
            for (int x = 21; x < 99; ++x)
                ASSERT_EQ(out.pixel(x, y), noise.pixel(x, y)) << style;
        // Each side is cut somewhere along it.
        const QRect strips[] = {{0, 0, 10, 80}, {0, 0, 120, 10}, {110, 0, 10, 80}, {0, 70, 120, 10}};
        for (const QRect& strip : strips) {
            int inStrip = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    inStrip += out.pixel(x, y) == kPaint;
            EXPECT_GT(inStrip, 20) << style << " strip at " << strip.x() << "," << strip.y();
        }
        EXPECT_GT(cut, 200) << style;
    }
}

TEST(ImageEdgeEffect, ZigzagCutsTheTriangleBetweenSideAndTeeth)
{
    const QImage noise = Noise(200, 100);
    const QImage out = Cut(noise, EFFECT_ZIGZAG_EDGES, 10, EDGE_LEFT);
    // The left teeth reach x = 10 at y = 20 and return to the side at y = 10 and 30.
    EXPECT_EQ(out.pixel(1, 20), kPaint);
    EXPECT_EQ(out.pixel(8, 20), kPaint);
    EXPECT_EQ(out.pixel(12, 20), noise.pixel(12, 20));
    EXPECT_EQ(out.pixel(199, 20), noise.pixel(199, 20));
}

TEST(ImageEdgeEffect, NothingHappensWithoutDepthOrRoom)
{
    const QImage noise = Noise(40, 60);
    for (int style : kStyles) {
        EXPECT_EQ(Bytes(Cut(noise, style, 0, 15)), Bytes(noise));
        EXPECT_EQ(Bytes(Cut(noise, style, 35, 15)), Bytes(noise));       // 35 + 5 >= 40
        EXPECT_EQ(Bytes(Cut(noise, style, 55, 15, true)), Bytes(noise)); // 55 + 5 >= 60
    }
}

TEST(ImageEdgeEffect, ShadowWithoutEdgesKeepsThePicture)
{
    const QImage noise = Noise(50, 40);
    const QImage out = Cut(noise, EFFECT_ZIGZAG_EDGES, 8, 0, true);
    ASSERT_EQ(out.size(), QSize(50 + 5 + 6, 40 + 5 + 6));
    EXPECT_EQ(Bytes(out.copy(0, 0, 50, 40)), Bytes(noise));
    // Beyond the picture the shade shows over the colour, opaque.
    EXPECT_EQ(qAlpha(out.pixel(55, 45)), 255);
}

TEST(ImageEdgeEffect, ShadowFillsTheCutWithShadeOverTheColour)
{
    const QImage white = Uniform(100, 100, qRgba(255, 255, 255, 255));
    // Saw-tooth on the left at depth 20: between y = 80 and 100 the cut is x < 100 - y.
    const QImage out =
        CImageEdgeEffect::Apply(white, EFFECT_SAWTOOTH_EDGES, 20, EDGE_LEFT, RGB(255, 255, 255), true,
                                CImageEdgeEffect::kShadowGrey, 5, 5, 0, g_random);
    // Without blur the shade is the grey moved by (5, 5), in its frame of the colour.
    EXPECT_EQ(out.pixel(15, 81), qRgba(0x6F, 0x6F, 0x6F, 255)); // the shade of the uncut (10, 76)
    EXPECT_EQ(out.pixel(1, 85), qRgba(255, 255, 255, 255));     // left of the shade
    EXPECT_EQ(out.pixel(50, 50), qRgba(255, 255, 255, 255));    // the picture
    // Blurred, the shade's border softens but the cut still shows it.
    const QImage soft =
        CImageEdgeEffect::Apply(white, EFFECT_SAWTOOTH_EDGES, 20, EDGE_LEFT, RGB(255, 255, 255), true,
                                CImageEdgeEffect::kShadowGrey, 5, 5, 2, g_random);
    EXPECT_LT(qRed(soft.pixel(15, 81)), 200);
    EXPECT_GT(qRed(soft.pixel(15, 81)), 0x6F - 1);
}

// Kept at the picture's size, the composition is its top-left part, for
// shadows on every side of the picture.
TEST(ImageEdgeEffect, KeptSizeIsTheCompositionsTopLeft)
{
    const QImage noise = Noise(90, 70, 8);
    for (int style : kStyles) {
        for (auto [dx, dy] : {std::pair{5, 5}, std::pair{-5, 3}, std::pair{4, -7}, std::pair{-8, -8}}) {
            SCOPED_TRACE(std::to_string(style) + " " + std::to_string(dx) + "," + std::to_string(dy));
            const auto apply = [&](bool keepSize) {
                g_random.seed(9);
                return CImageEdgeEffect::Apply(noise, style, 12, 15, kColour, true,
                                               CImageEdgeEffect::kShadowGrey, dx, dy, 2, g_random, keepSize);
            };
            const QImage full = apply(false);
            ASSERT_EQ(full.size(), QSize(90 + std::abs(dx) + 6, 70 + std::abs(dy) + 6));
            EXPECT_EQ(Bytes(apply(true)), Bytes(full.copy(0, 0, 90, 70)));
        }
    }
}

TEST(ImageEdgeEffect, ShortWidePictureAtGreatDepthIsSafe)
{
    const QImage scene = Scene(300, 20);
    for (int style : kStyles) {
        for (bool shadow : {false, true}) {
            const QImage out = Cut(scene, style, 30, 15, shadow);
            EXPECT_FALSE(out.isNull());
            // 30 + 5 >= 20: the height leaves no room, the picture is unchanged.
            EXPECT_EQ(Bytes(out), Bytes(scene)) << style;
        }
        const QImage low = Scene(300, 60);
        for (bool shadow : {false, true})
            EXPECT_FALSE(Cut(low, style, 30, 15, shadow).isNull()) << style;
    }
}

} // namespace
