/*
 * Draws on small bitmaps and checks the pixels, to fix how coordinates, transforms, pens, images
 * and brushes map to the device. Most drawing sits in an inner block, so the Graphics is destroyed
 * before its pixels are read. Transforms have two layers: a world transform that callers change
 * and reset, and a base beneath it that a reset leaves alone. Other tests cover error statuses and
 * surfaces over a QPainter or a PDF writer.
 */
#include "platform/graphics/Graphics.h"

#include "PixelProbe.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/LinearGradientBrush.h"
#include "platform/graphics/PathGradientBrush.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/SolidBrush.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <gtest/gtest.h>

#include <vector>

using namespace Gdiplus;

namespace {

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kInk = 0xFF000000;

std::unique_ptr<Bitmap> White(int w, int h)
{
    auto b = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    // The temporary Graphics ends with this statement, so the bitmap is free for the caller's own.
    Graphics(b.get()).Clear(Color(kWhite));
    return b;
}

} // namespace

// Device pixel (i, j) covers [i, i+1) x [j, j+1): a whole-number rectangle
// covers whole pixels with or without anti-aliasing.
TEST(GraphicsPixelGrid, WholeNumberRectanglesCoverWholePixels)
{
    for (SmoothingMode mode : {SmoothingModeNone, SmoothingModeAntiAlias}) {
        auto b = White(10, 10);
        {
            Graphics g(b.get());
            g.SetSmoothingMode(mode);
            SolidBrush ink{Color(kInk)};
            g.FillRectangle(&ink, RectF(2, 3, 4, 5));
        }
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // The far edges are exclusive: 2 + 4 = 6 and 3 + 5 = 8 are the first column and
                // row left white.
                const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
                EXPECT_EQ(PixelAt(*b, x, y), inside ? kInk : kWhite) << mode << " " << x << "," << y;
            }
    }
}

TEST(GraphicsPixelGrid, HalfPixelEdgesCoverHalfAPixelWhenSmoothed)
{
    auto b = White(10, 10);
    {
        Graphics g(b.get());
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        SolidBrush ink{Color(kInk)};
        // Spans x from 2.5 to 5.5: columns 3 and 4 are covered fully, columns 2 and 5 by half.
        // Half black over white is about 127, close to 0x80.
        g.FillRectangle(&ink, RectF(2.5f, 0, 3, 10));
    }
    EXPECT_TRUE(Near(PixelAt(*b, 2, 5), 0xFF808080, 3));
    EXPECT_EQ(PixelAt(*b, 3, 5), kInk);
    EXPECT_EQ(PixelAt(*b, 4, 5), kInk);
    EXPECT_TRUE(Near(PixelAt(*b, 5, 5), 0xFF808080, 3));
}

TEST(GraphicsTransform, PrependOrderDegreesAndResetToBase)
{
    auto b = White(10, 10);
    Graphics g(b.get());
    g.SetBaseTransform(QTransform::fromScale(2, 2));
    g.TranslateTransform(10, 0);
    g.RotateTransform(90); // applied first: (5, 0) turns clockwise to (0, 5)
    // The point turns to (0, 5), moves to (10, 5) and is doubled by the base to (20, 10).
    const QPointF p = g.DeviceTransform().map(QPointF(5, 0));
    EXPECT_NEAR(p.x(), 20, 1e-4);
    EXPECT_NEAR(p.y(), 10, 1e-4);

    g.ScaleTransform(3, 1, MatrixOrderAppend); // applied last, still under the base
    // The appended scale acts after the move: (10, 5) becomes (30, 5), and the base makes it (60,
    // 10). Had it gone first, x would have stayed at 20.
    const QPointF q = g.DeviceTransform().map(QPointF(5, 0));
    EXPECT_NEAR(q.x(), 60, 1e-4);
    EXPECT_NEAR(q.y(), 10, 1e-4);

    g.ResetTransform();
    EXPECT_EQ(g.DeviceTransform(), QTransform::fromScale(2, 2));
}

TEST(GraphicsTransform, SurfaceOverAPainterKeepsItsTransformAsBase)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    // Set before the Graphics exists, so it becomes the base that ResetTransform returns to.
    painter.translate(5, 5);
    {
        Graphics g(&painter);
        g.RotateTransform(45);
        g.ResetTransform();
        SolidBrush ink{Color(kInk)};
        g.FillRectangle(&ink, RectF(0, 0, 2, 2));
    }
    // The painter has its own transform again once the Graphics is gone, without the 45 degree
    // turn.
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(5, 5));
    painter.end();
    EXPECT_EQ(image.pixel(5, 5), kInk);
    EXPECT_EQ(image.pixel(4, 4), kWhite);
}

// With a pen of width 2, {3, 1} stands for 6 inked pixels and 2 empty ones.
struct DashCase {
    DashStyle style;
    std::vector<int> onOff; // run lengths in pen widths, starting with a dash
};

// Pixel centres along a horizontal line of width 2 drawn from x = 0.
TEST(GraphicsPen, DashPatternsAtWidthTwo)
{
    const std::vector<DashCase> cases = {
        {DashStyleSolid, {1}},
        {DashStyleDash, {3, 1}},
        {DashStyleDot, {1, 1}},
        {DashStyleDashDot, {3, 1, 1, 1}},
        {DashStyleDashDotDot, {3, 1, 1, 1, 1, 1}},
    };
    for (const DashCase& c : cases) {
        auto b = White(64, 8);
        {
            Graphics g(b.get());
            Pen pen(Color(kInk), 2);
            pen.SetDashStyle(c.style);
            // The line is centred on y = 4 and 2 wide, so it inks rows 3 and 4 and leaves 2 and 5
            // white.
            g.DrawLine(&pen, 0, 4, 64, 4);
        }
        std::vector<bool> expected;
        // Whole patterns are added until the line is covered, with even entries as dashes. The
        // list may run over: dash-dot repeats every 12 pixels and ends at 72, of which 64 are
        // read. Solid has a single entry, so it never produces a gap.
        while (expected.size() < 64)
            for (size_t i = 0; i < c.onOff.size(); ++i)
                for (int k = 0; k < 2 * c.onOff[i]; ++k)
                    expected.push_back(i % 2 == 0);
        for (int x = 0; x < 64; ++x) {
            EXPECT_EQ(PixelAt(*b, x, 3) == kInk, expected[size_t(x)]) << "style " << c.style << " x " << x;
            EXPECT_EQ(PixelAt(*b, x, 4), PixelAt(*b, x, 3)) << "style " << c.style << " x " << x;
            EXPECT_EQ(PixelAt(*b, x, 2), kWhite);
            EXPECT_EQ(PixelAt(*b, x, 5), kWhite);
        }
    }
}

TEST(GraphicsPen, WidthIsInWorldUnitsAndZeroIsOneDevicePixel)
{
    auto b = White(40, 40);
    {
        Graphics g(b.get());
        g.ScaleTransform(4, 4);
        Pen wide(Color(kInk), 2);
        g.DrawLine(&wide, 0, 2, 10, 2); // device rows 4..11
        Pen hairline(Color(kInk), 0);
        g.DrawLine(&hairline, 0, 7.5f, 10, 7.5f); // device row 30
    }
    int rows = 0;
    for (int y = 0; y < 40; ++y)
        rows += PixelAt(*b, 20, y) == kInk;
    // The wide pen gives 2 * 4 = 8 rows and the hairline one. A zero width that scaled or vanished
    // would change the sum.
    EXPECT_EQ(rows, 9);
    EXPECT_EQ(PixelAt(*b, 20, 4), kInk);
    EXPECT_EQ(PixelAt(*b, 20, 11), kInk);
    EXPECT_EQ(PixelAt(*b, 20, 30), kInk);
}

TEST(GraphicsPen, FlatCapsEndAtTheEndPoints)
{
    auto b = White(20, 10);
    {
        Graphics g(b.get());
        Pen pen(Color(kInk), 4);
        g.DrawLine(&pen, 5, 5, 15, 5);
    }
    // The ink covers columns 5 to 14 only. Caps reaching out by half the width would also ink
    // columns 3, 4, 15 and 16.
    EXPECT_EQ(PixelAt(*b, 4, 5), kWhite);
    EXPECT_EQ(PixelAt(*b, 5, 5), kInk);
    EXPECT_EQ(PixelAt(*b, 14, 5), kInk);
    EXPECT_EQ(PixelAt(*b, 15, 5), kWhite);
}

TEST(GraphicsStatus, FailuresAreKeptNotThrown)
{
    auto b = White(4, 4);
    Graphics g(b.get());
    EXPECT_EQ(g.FillRectangle(nullptr, RectF(0, 0, 1, 1)), InvalidParameter);
    Pen pen(Color(kInk), 1);
    EXPECT_EQ(g.DrawLines(&pen, nullptr, 3), InvalidParameter);
    // The call reports its own success, but the failure kept from before is not erased.
    EXPECT_EQ(g.DrawLine(&pen, 0, 0, 3, 3), Ok);
    // Reading the status returns the kept failure and clears it, so the second read gives Ok.
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), Ok);

    // The cast picks the bitmap constructor, since a bare nullptr would suit other pointer
    // overloads too. Construction succeeds and the drawing call reports the missing surface.
    Graphics none(static_cast<Bitmap*>(nullptr));
    EXPECT_EQ(none.DrawLine(&pen, 0, 0, 1, 1), WrongState);
    EXPECT_EQ(pen.SetDashStyle(DashStyle(7)), InvalidParameter);
    // A refused style leaves the pen with the one it had.
    EXPECT_EQ(pen.GetDashStyle(), DashStyleSolid);
}

TEST(GraphicsImage, DrawsAtItsPixelSizeAndStretched)
{
    Bitmap red(3, 2, PixelFormat32bppARGB);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            red.SetPixel(x, y, Color(0xFFFF0000));
    auto b = White(20, 20);
    {
        Graphics g(b.get());
        // At its own size the picture covers columns 1 to 3 and rows 1 and 2.
        g.DrawImage(&red, 1, 1);
        // Stretched to columns 10 to 15 and rows 10 to 17, so column 16 below is the first one
        // past it.
        g.DrawImage(&red, RectF(10, 10, 6, 8));
    }
    EXPECT_EQ(PixelAt(*b, 1, 1), 0xFFFF0000);
    EXPECT_EQ(PixelAt(*b, 3, 2), 0xFFFF0000);
    EXPECT_EQ(PixelAt(*b, 4, 1), kWhite);
    EXPECT_EQ(PixelAt(*b, 1, 3), kWhite);
    EXPECT_EQ(PixelAt(*b, 13, 14), 0xFFFF0000);
    EXPECT_EQ(PixelAt(*b, 16, 14), kWhite);
}

TEST(GraphicsBrush, LinearGradientsTileBeyondTheirRectangle)
{
    auto b = White(30, 4);
    {
        Graphics g(b.get());
        LinearGradientBrush brush(RectF(0, 0, 10, 4), Color(0xFF000000), Color(0xFFFFFFFF),
                                  LinearGradientModeHorizontal);
        g.FillRectangle(&brush, RectF(0, 0, 30, 4));
    }
    // The gradient starts again every 10 pixels. A pixel is sampled at its centre, so the first
    // one of each tile is at 0.5 / 10 of the way: 255 * 0.05 is about 13, or 0x0D.
    for (int x : {0, 10, 20})
        EXPECT_TRUE(Near(PixelAt(*b, x, 2), 0xFF0D0D0D, 4)) << x;
    // The last pixel of each tile is at 9.5 / 10, about 242 or 0xF2.
    for (int x : {9, 19, 29})
        EXPECT_TRUE(Near(PixelAt(*b, x, 2), 0xFFF2F2F2, 4)) << x;
}

TEST(GraphicsBrush, PathGradientPaintsOnlyInsideItsPath)
{
    GraphicsPath triangle;
    // A right triangle whose long side is the line x + y = 40.
    const PointF corners[] = {{0, 0}, {40, 0}, {0, 40}};
    triangle.AddPolygon(corners, 3);
    PathGradientBrush brush(&triangle);
    brush.SetCenterPoint(PointF(10, 10));
    brush.SetCenterColor(Color(0xFFFF0000));
    const Color surround(0xFF0000FF);
    int one = 1;
    EXPECT_EQ(brush.SetSurroundColors(&surround, &one), Ok);
    auto b = White(40, 40);
    {
        Graphics g(b.get());
        // The rectangle covers the whole bitmap, so it is the brush that limits the paint to the
        // triangle.
        g.FillRectangle(&brush, RectF(0, 0, 40, 40));
    }
    EXPECT_TRUE(Near(PixelAt(*b, 10, 10), 0xFFFF0000, 16));
    // The pixel's centre (19.5, 19.5) adds up to 39, just inside the long side. It is 95% of the
    // way from the centre point to the edge, so nearly the surround colour.
    EXPECT_TRUE(Near(PixelAt(*b, 19, 19), 0xFF0000FF, 40));
    // Well past the long side, so the white background must show.
    EXPECT_EQ(PixelAt(*b, 30, 30), kWhite);
    // Different surround colours per point are not offered.
    const Color two[] = {Color(0xFF0000FF), Color(0xFF00FF00)};
    int count = 2;
    EXPECT_EQ(brush.SetSurroundColors(two, &count), NotImplemented);
}

TEST(GraphicsSurface, DrawsOnAnyPaintDeviceUnderItsBase)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    {
        // Declared before the Graphics and so destroyed after it; both are gone before the file's
        // size is read below.
        QPdfWriter writer(file);
        Graphics g(&writer);
        // Text is sized at world units of 1/100 inch, not at the device's resolution.
        EXPECT_EQ(g.GetDpiY(), 100.0f);
        // Turns units of 1/100 inch into device dots; at 1200 dots per inch the scale would be 12.
        g.SetBaseTransform(QTransform::fromScale(writer.logicalDpiX() / 100.0, writer.logicalDpiY() / 100.0));
        SolidBrush ink{Color(kInk)};
        // Two inches by one, placed one inch from the left and the top.
        EXPECT_EQ(g.FillRectangle(&ink, RectF(100, 100, 200, 100)), Ok);
        EXPECT_EQ(g.GetLastStatus(), Ok);
    }
    // Shows only that a document was written, not what is on its page.
    EXPECT_GT(QFileInfo(file).size(), 200);
}
