/*
 * Paints shapes through FillShape into small bitmaps in memory and reads the pixels back. Canvas
 * supplies a grey picture, Filled paints one style over the common frame, and At and Pixel read
 * the result by fraction of the frame or by device pixel. Flat fills and hatches have to match
 * exactly, while gradients are held to their expected colours within a tolerance per channel. The
 * hatch tests expect a pattern tied to device pixels, whatever the shape's place or the world
 * transform. The last test counts hits and misses of the path gradients' cache and has to clear it
 * first.
 */
#include "imaging/FillShape.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/HatchPatterns.h"
#include "platform/graphics/PathGradientTexture.h"

#include <QtCore/QDir>
#include <QtCore/QtGlobal>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

using namespace Gdiplus;

namespace {

// An untouched pixel has to be told from every expected colour. The grey differs from the halfway
// mix 0xFF800080 in green alone, but by 128, far more than the tolerances used here.
constexpr ARGB kBackground = 0xFF808080;
constexpr ARGB kColor1 = 0xFFFF0000;
constexpr ARGB kColor2 = 0xFF0000FF;

// The 100 x 100 frame sits at (10, 10) in a 120 x 120 picture.
constexpr RectF kFrame(10, 10, 100, 100);

// Runs from a at t = 0 to b at t = 1 in each channel. The cast drops the fraction, so the added
// 0.5 rounds to nearest; this relies on t staying within 0 to 1, where no sum is negative. From
// 255 to 0 at 0.5: 127.5 + 0.5 = 128.
ARGB Mix(ARGB a, ARGB b, double t)
{
    auto lerp = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return MakeARGB(lerp(ArgbAlpha(a), ArgbAlpha(b)), lerp(ArgbRed(a), ArgbRed(b)),
                    lerp(ArgbGreen(a), ArgbGreen(b)), lerp(ArgbBlue(a), ArgbBlue(b)));
}

// Each channel is judged by itself, so differences do not add up: two colours that are off by the
// full tolerance in all four channels still match.
bool Near(ARGB a, ARGB b, int tolerance)
{
    return std::abs(ArgbAlpha(a) - ArgbAlpha(b)) <= tolerance &&
           std::abs(ArgbRed(a) - ArgbRed(b)) <= tolerance &&
           std::abs(ArgbGreen(a) - ArgbGreen(b)) <= tolerance &&
           std::abs(ArgbBlue(a) - ArgbBlue(b)) <= tolerance;
}

// The Graphics used for clearing ends with this function and the bitmap lives on. Callers declare
// the bitmap before their own Graphics, so that the Graphics is destroyed first.
std::unique_ptr<Bitmap> Canvas(int w = 120, int h = 120)
{
    auto bitmap = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    Graphics g(bitmap.get());
    g.Clear(Color(kBackground));
    return bitmap;
}

GraphicsPath RectangleFigure(const RectF& r)
{
    GraphicsPath figure;
    figure.AddRectangle(r);
    return figure;
}

GraphicsPath PolygonFigure(std::initializer_list<PointF> points)
{
    GraphicsPath figure;
    figure.AddPolygon(std::data(points), int(points.size()));
    return figure;
}

// The figure filled with the frame as the gradients' frame; the frame itself by default.
std::unique_ptr<Bitmap> Filled(int style, const GraphicsPath& figure = RectangleFigure(kFrame))
{
    auto bitmap = Canvas();
    Graphics g(bitmap.get());
    // Even with smoothing on, the frame covers its border pixels completely, because its edges lie
    // on whole pixels. That is what lets the tests expect exact colours up to the edge.
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    FillShape(&g, &kFrame, style, kColor1, kColor2, &figure);
    return bitmap;
}

// The rectangle filled as its own figure.
void FillRect(Graphics& g, const RectF& r, int style, ARGB color1, ARGB color2)
{
    FillShape(g, r, style, color1, color2, RectangleFigure(r));
}

// Turns a fraction of the frame into a device pixel by cutting off the decimals: 0.5 reads pixel
// 60, kIn reads 11 (10 + 1.5) and kOut reads 108. A fraction of 1 would give 110, just outside the
// frame, so it is held at 109.
ARGB At(const Bitmap& b, double fx, double fy)
{
    Color c;
    const int x = std::min(int(kFrame.X + fx * kFrame.Width), int(kFrame.GetRight()) - 1);
    const int y = std::min(int(kFrame.Y + fy * kFrame.Height), int(kFrame.GetBottom()) - 1);
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

ARGB Pixel(const Bitmap& b, int x, int y)
{
    Color c;
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

std::string Hex(ARGB v)
{
    return QString::number(v, 16).toStdString();
}

// A probe at a fraction of the frame and the colour expected there.
struct Probe {
    double fx, fy;
    ARGB expected;
};

struct StyleCase {
    int style;
    std::vector<Probe> probes;
};

// Equals 0xFF800080, since red on its way down and blue on its way up both round from 127.5 to
// 128.
const ARGB kHalf = Mix(kColor1, kColor2, 0.5);

// Probes one and a half pixels in from the frame's edges are within 2 % of
// the edge colours.
constexpr double kIn = 0.015;
constexpr double kOut = 1 - kIn;

// Styles 25 to 36 come in threes, one three per direction. In the blended middle style the colour
// runs out and back, so a quarter of the way along is already the halfway mix. The radial and
// centred styles reach colour 1 after 50 pixels, which puts their mix 25 pixels from the centre,
// at 0.75 or 0.25.
std::vector<StyleCase> GradientCases()
{
    const ARGB c1 = kColor1, c2 = kColor2, h = kHalf;
    return {
        // Horizontal: colour 2 to 1, blended (out to colour 1 and back), colour 1 to 2.
        {25, {{kIn, 0.5, c2}, {0.5, 0.5, h}, {kOut, 0.5, c1}, {0.5, kIn, h}}},
        {26, {{kIn, 0.5, c2}, {0.5, 0.5, c1}, {kOut, 0.5, c2}, {0.25, 0.9, h}}},
        {27, {{kIn, 0.5, c1}, {0.5, 0.5, h}, {kOut, 0.5, c2}}},
        // Vertical.
        {28, {{0.5, kIn, c2}, {0.5, 0.5, h}, {0.5, kOut, c1}, {kIn, 0.5, h}}},
        {29, {{0.5, kIn, c2}, {0.5, 0.5, c1}, {0.5, kOut, c2}}},
        {30, {{0.5, kIn, c1}, {0.5, kOut, c2}}},
        // Forward diagonal: top-left to bottom-right, the other corners halfway.
        {31, {{kIn, kIn, c2}, {kOut, kOut, c1}, {kOut, kIn, h}, {kIn, kOut, h}}},
        {32, {{kIn, kIn, c2}, {0.5, 0.5, c1}, {kOut, kOut, c2}}},
        {33, {{kIn, kIn, c1}, {kOut, kOut, c2}}},
        // Backward diagonal: top-right to bottom-left.
        {34, {{kOut, kIn, c2}, {kIn, kOut, c1}, {kIn, kIn, h}, {kOut, kOut, h}}},
        {35, {{kOut, kIn, c2}, {0.5, 0.5, c1}, {kIn, kOut, c2}}},
        {36, {{kOut, kIn, c1}, {kIn, kOut, c2}}},
        // Radial: colour 2 at the centre, colour 1 at the ellipse, corners unpainted.
        {37,
         {{0.5, 0.5, c2},
          {kIn, 0.5, c1},
          {0.5, kOut, c1},
          {0.75, 0.5, h},
          {0.03, 0.03, kBackground},
          {0.97, 0.97, kBackground}}},
        // Rectangular path gradients: colour 2 at the centre point, colour 1 on the far edges.
        {38, {{kIn, kIn, c2}, {kOut, kOut, c1}, {kOut, kIn, c1}, {kIn, kOut, c1}, {0.5, 0.5, h}}},
        {39, {{kOut, kIn, c2}, {kIn, kOut, c1}, {kIn, kIn, c1}, {kOut, kOut, c1}, {0.5, 0.5, h}}},
        {40, {{kOut, kOut, c2}, {kIn, kIn, c1}, {kOut, kIn, c1}, {kIn, kOut, c1}, {0.5, 0.5, h}}},
        {41, {{kIn, kOut, c2}, {kOut, kIn, c1}, {kIn, kIn, c1}, {kOut, kOut, c1}, {0.5, 0.5, h}}},
        {42,
         {{0.5, 0.5, c2}, {kIn, kIn, c1}, {kOut, kOut, c1}, {kIn, 0.5, c1}, {0.25, 0.5, h}, {0.5, 0.75, h}}},
    };
}

// The hatch of styles 2-24 in their order.
constexpr int kHatchOfStyle[] = {49, 52, 6,  8,  10, 0,  1,  2,  3,  4,  5, 32,
                                 33, 34, 36, 39, 38, 40, 41, 43, 44, 45, 47};

// Checks whole rows and columns: the picture's outermost ones and those at 8 and 111, close to the
// frame's pixels 10 to 109. A failed ASSERT leaves only this helper, so the calling test goes on
// with its next style.
void ExpectOutsideUntouched(const Bitmap& b, int style)
{
    for (int i = 0; i < 120; ++i) {
        for (const auto& [x, y] :
             {std::pair{i, 0}, {i, 119}, {0, i}, {119, i}, {i, 8}, {8, i}, {i, 111}, {111, i}})
            ASSERT_EQ(Pixel(b, x, y), kBackground) << "style " << style << " at " << x << "," << y;
    }
}

} // namespace

// 43 is the first number after the last gradient style, 42. It and the other numbers outside the
// range, negative ones included, have to act like style 1 and not index past a table.
TEST(FillShapeStyles, SolidAndOutOfRangeStylesFillInColourOne)
{
    for (int style : {1, 43, 44, 100, -1, -42, 1000000}) {
        const auto b = Filled(style);
        for (double f : {kIn, 0.5, kOut})
            EXPECT_EQ(At(*b, f, f), kColor1) << "style " << style;
        ExpectOutsideUntouched(*b, style);
    }
}

TEST(FillShapeStyles, StyleNoneDrawsNothing)
{
    const auto b = Filled(FILL_NONE);
    EXPECT_EQ(At(*b, 0.5, 0.5), kBackground);
}

TEST(FillShapeStyles, HatchesLayTheirPatternInDevicePixels)
{
    for (int style = FILL_HATCH_FIRST; style <= FILL_HATCH_LAST; ++style) {
        // The table starts at the first hatch style, hence the subtraction: style 7 is entry 5,
        // which holds hatch 0.
        const int hatch = kHatchOfStyle[style - FILL_HATCH_FIRST];
        const auto b = Filled(style);
        // Counting gives one message per style where comparing pixel by pixel could give 10,000.
        // The pattern is asked with the picture's own x and y, not with offsets from the frame, so
        // a hatch that started at the frame's corner would fail.
        int mismatches = 0;
        for (int y = 10; y < 110; ++y)
            for (int x = 10; x < 110; ++x)
                mismatches +=
                    Pixel(*b, x, y) != (HatchPatterns::IsForeground(hatch, x, y) ? kColor2 : kColor1);
        EXPECT_EQ(mismatches, 0) << "style " << style;
        ExpectOutsideUntouched(*b, style);
    }
}

TEST(FillShapeStyles, HatchPatternsAreDistinctAndTwoColoured)
{
    for (int a = FILL_HATCH_FIRST; a <= FILL_HATCH_LAST; ++a) {
        const auto& pa = HatchPatterns::Get(kHatchOfStyle[a - FILL_HATCH_FIRST]);
        // A pattern has 64 bits. None set or all set would paint a single colour, so the count has
        // to lie strictly between. The inner loop starts at a + 1 to compare each pair once and no
        // pattern with itself.
        int set = 0;
        for (auto row : pa)
            set += __builtin_popcount(row);
        EXPECT_GT(set, 0) << a;
        EXPECT_LT(set, 64) << a;
        for (int b = a + 1; b <= FILL_HATCH_LAST; ++b)
            EXPECT_NE(pa, HatchPatterns::Get(kHatchOfStyle[b - FILL_HATCH_FIRST])) << a << " " << b;
    }
}

TEST(FillShapeStyles, GradientsRunInTheirDirectionsAndVariants)
{
    for (const StyleCase& c : GradientCases()) {
        const auto b = Filled(c.style);
        for (const Probe& p : c.probes) {
            const ARGB got = At(*b, p.fx, p.fy);
            // The probes sit slightly inside the edges, so the colours are slightly off. Where the
            // whole colour range takes only 50 pixels, 1.5 pixels are 3 %, about 8 of 255 levels,
            // and 12 leaves some room for rounding.
            EXPECT_TRUE(Near(got, p.expected, 12)) << "style " << c.style << " at " << p.fx << "," << p.fy
                                                   << ": " << Hex(got) << " expected " << Hex(p.expected);
        }
        ExpectOutsideUntouched(*b, c.style);
    }
}

// The style two numbers further on has the same direction with the colours exchanged. Each pair is
// read along its own axis: across the middle for 25, down the middle for 28, and along a diagonal
// for 31 and 34, where 34 needs y to fall as x grows.
TEST(FillShapeStyles, ReversedLinearStylesMirrorTheirPartners)
{
    for (int style : {25, 28, 31, 34}) {
        const auto forward = Filled(style);
        const auto reversed = Filled(style + 2);
        for (double f : {0.1, 0.3, 0.7, 0.9}) {
            // The colour at f in one is the colour at 1 - f in the other.
            const double fx = style == 28 ? 0.5 : f;
            const double fy = style == 25 ? 0.5 : (style == 34 ? 1 - f : f);
            const double rx = style == 28 ? 0.5 : 1 - fx;
            const double ry = style == 25 ? 0.5 : 1 - fy;
            // The two probes are not exact mirror images: 0.3 reads pixel 40 and 0.7 reads pixel
            // 80, while the mirror of 40 is 79. One pixel in 100 is about 2.6 levels, which the
            // tolerance of 4 covers.
            EXPECT_TRUE(Near(At(*forward, fx, fy), At(*reversed, rx, ry), 4)) << style << " at " << f;
        }
    }
}

TEST(FillShapeFigures, TheFigureIsFilledWithTheRectangleAsGradientFrame)
{
    // Diamond and triangle with the horizontal gradient: the tips take the
    // colours of the rectangle's edges, the corners stay unpainted.
    const auto diamond = Filled(25, PolygonFigure({{60, 10}, {10, 60}, {60, 110}, {110, 60}}));
    // The probe is pixel 13, whose middle is 3.5 % into the frame, about 9 levels from the edge
    // colour. That is why the tolerance is wider here than for the full rectangle.
    EXPECT_TRUE(Near(At(*diamond, 0.03, 0.5), kColor2, 14));
    EXPECT_TRUE(Near(At(*diamond, 0.97, 0.5), kColor1, 14));
    EXPECT_EQ(At(*diamond, 0.1, 0.1), kBackground);
    EXPECT_EQ(At(*diamond, 0.9, 0.9), kBackground);

    const auto triangle = Filled(25, PolygonFigure({{60, 10}, {10, 110}, {110, 110}}));
    // The probe has to be this low because the triangle reaches its full width only at the bottom;
    // at 0.1 from the top it is about 10 pixels wide and leaves both corners grey.
    EXPECT_TRUE(Near(At(*triangle, 0.03, 0.98), kColor2, 14));
    EXPECT_TRUE(Near(At(*triangle, 0.97, 0.98), kColor1, 14));
    EXPECT_EQ(At(*triangle, 0.1, 0.1), kBackground);
    EXPECT_EQ(At(*triangle, 0.9, 0.1), kBackground);

    GraphicsPath ellipseFigure;
    ellipseFigure.AddEllipse(kFrame);
    const auto ellipse = Filled(1, ellipseFigure);
    EXPECT_EQ(At(*ellipse, 0.5, 0.5), kColor1);
    EXPECT_EQ(At(*ellipse, 0.05, 0.05), kBackground);

    // A path gradient over the frame paints only the figure's part of it.
    const auto tail = Filled(42, RectangleFigure(RectF(60, 60, 55, 55)));
    // The middle of pixel 100 is 40.5 from the centre at 60, and 40.5 / 50 = 0.81 of the way to
    // colour 1. The colour thus follows the frame, not the smaller figure. Pixel 113 is inside the
    // figure but beyond the frame's end at 110, and stays unpainted.
    EXPECT_TRUE(Near(Pixel(*tail, 100, 100), Mix(kColor2, kColor1, 0.81), 6));
    EXPECT_EQ(Pixel(*tail, 113, 113), kBackground);
}

TEST(FillShapeFigures, NoFigureOrStyleZeroFillsNothing)
{
    auto b = Canvas();
    Graphics g(b.get());
    // Style 1 would turn the probed pixel into colour 1, so grey shows that the null figure was
    // skipped. The last check does the same with a path that exists but has no points.
    FillShape(&g, &kFrame, 1, kColor1, kColor2, nullptr);
    EXPECT_EQ(At(*b, 0.2, 0.2), kBackground);
    EXPECT_EQ(At(*Filled(0), 0.2, 0.2), kBackground);
    // An empty figure has nothing to fill.
    EXPECT_EQ(At(*Filled(1, GraphicsPath()), 0.2, 0.2), kBackground);
}

TEST(FillShapeHatch, StaysDeviceAlignedUnderARotatedWorld)
{
    auto b = Canvas(200, 200);
    Graphics g(b.get());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.TranslateTransform(100, 100);
    g.RotateTransform(30);
    g.ScaleTransform(1.7f, 1.7f);
    const RectF frame(-50, -50, 100, 100);
    FillRect(g, frame, 7, kColor1, kColor2); // horizontal lines
    // Rows of period 8 from the device origin, whatever the world.
    int mismatches = 0;
    // The scaled frame reaches 85 pixels from the centre at (100, 100) to each side. The corners
    // of this window are only about 42 away, so it lies inside the frame at any rotation and no
    // edge pixel disturbs the count.
    for (int y = 70; y < 130; ++y)
        for (int x = 70; x < 130; ++x)
            mismatches += Pixel(*b, x, y) != (y % 8 == 0 ? kColor2 : kColor1);
    EXPECT_EQ(mismatches, 0);
}

TEST(FillShapeHatch, RepeatedFillsAtOtherPlacesLineUp)
{
    auto b = Canvas();
    Graphics g(b.get());
    FillRect(g, RectF(0, 0, 60, 120), 3, kColor1, kColor2);
    // The shift brings the second rectangle's left side to 56.7 + 3.3 = 60, where the first one
    // ends. The hatch has to run on across that seam, so the shift may move the shape but not the
    // pattern.
    g.TranslateTransform(3.3f, 0);
    FillRect(g, RectF(56.7f, 0, 60, 120), 3, kColor1, kColor2);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(Pixel(*b, x, y), HatchPatterns::IsForeground(52, x, y) ? kColor2 : kColor1)
                << x << "," << y;
}

TEST(FillShapeSheet, EveryStyleStaysInItsSwatch)
{
    // Seven swatches a row, each 100 x 100 with a gap of 20.
    constexpr int kCell = 120;
    auto sheet = std::make_unique<Bitmap>(7 * kCell, 7 * kCell, PixelFormat32bppARGB);
    Graphics g(sheet.get());
    g.Clear(Color(0xFFFFFFFF));
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // Column is style % 7 and row is style / 7, so style 42 starts the last row. The first cell
    // stays white because style 0 is left out. The 49 cells have room for style numbers up to 48;
    // more styles need a larger sheet.
    for (int style = 1; style < FILL_STYLE_COUNT; ++style) {
        const RectF r(float(style % 7 * kCell + 10), float(style / 7 * kCell + 10), 100, 100);
        FillRect(g, r, style, 0xFFFFFF00, 0xFF008000);
    }
    if (const char* out = std::getenv("PW_FILL_SHEET")) {
        // The sheet, and beside it the hatches' corners enlarged to see their pixels.
        sheet->Image().save(QString::fromLocal8Bit(out));
        // Six by four cells hold the 23 hatches. Each cell is 24 pixels wide for a crop of 20,
        // which leaves a white strip between neighbours.
        QImage corners(6 * 24, 4 * 24, QImage::Format_ARGB32);
        corners.fill(0xFFFFFFFF);
        QPainter p(&corners);
        for (int style = FILL_HATCH_FIRST; style <= FILL_HATCH_LAST; ++style) {
            const int i = style - FILL_HATCH_FIRST;
            p.drawImage(i % 6 * 24, i / 6 * 24,
                        sheet->Image().copy(style % 7 * kCell + 10, style / 7 * kCell + 10, 20, 20));
        }
        p.end();
        corners.scaled(corners.size() * 6).save(QString::fromLocal8Bit(out) + ".hatches.png");
    }
    // The gaps between swatches stay white.
    for (int i = 0; i < 7 * kCell; ++i)
        for (int line = 0; line < 7; ++line) {
            // Swatches start 10 pixels into their cell, so offset 5 runs through the middle of the
            // margin before them, along the full length of the sheet in both directions.
            ASSERT_EQ(Pixel(*sheet, i, line * kCell + 5), 0xFFFFFFFFu);
            ASSERT_EQ(Pixel(*sheet, line * kCell + 5, i), 0xFFFFFFFFu);
        }
}

TEST(FillShapePathGradient, RepeatedRectangleFillsReuseTheirTexture)
{
    // The cache is reached through static calls and other tests here fill path gradients too. The
    // counts below are absolute and hold only from a cleared start.
    PathGradientTexture::ClearCache();
    auto b = Canvas(300, 300);
    Graphics g(b.get());
    FillRect(g, RectF(0, 0, 100, 80), 40, kColor1, kColor2);
    FillRect(g, RectF(150, 150, 100, 80), 40, kColor1, kColor2); // moved: same texture
    EXPECT_EQ(PathGradientTexture::CacheMisses(), 1u);
    EXPECT_EQ(PathGradientTexture::CacheHits(), 1u);
    // The moved copy is the same picture.
    for (int y = 0; y < 80; y += 7)
        for (int x = 0; x < 100; x += 7)
            ASSERT_EQ(Pixel(*b, x + 150, y + 150), Pixel(*b, x, y)) << x << "," << y;
    // Each of these three fills changes one thing against the first, and each must miss: colour,
    // size and centre all belong to what identifies a texture. A part left out of that would show
    // up as a hit with the wrong picture.
    FillRect(g, RectF(0, 0, 100, 80), 40, kColor1, 0xFF00FF00); // other colour
    FillRect(g, RectF(0, 0, 100, 81), 40, kColor1, kColor2);    // other size
    FillRect(g, RectF(0, 0, 100, 80), 41, kColor1, kColor2);    // other centre
    EXPECT_EQ(PathGradientTexture::CacheMisses(), 4u);
    EXPECT_EQ(PathGradientTexture::CacheHits(), 1u);
    // Every size of a busy card stays: fifty sizes, then all of them again.
    for (int round = 0; round < 2; ++round)
        for (int w = 0; w < 50; ++w)
            FillRect(g, RectF(0, 0, float(20 + w), 30), 40, kColor1, kColor2);
    // The first round adds 50 misses and the second 50 hits. If the cache dropped even one of
    // these sizes before its second use, both counts would be off.
    EXPECT_EQ(PathGradientTexture::CacheMisses(), 4u + 50u);
    EXPECT_EQ(PathGradientTexture::CacheHits(), 1u + 50u);
}
