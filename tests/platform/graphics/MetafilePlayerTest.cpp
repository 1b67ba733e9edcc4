/*
 * Plays metafiles built record by record onto an image and compares single pixels with the
 * expected colours. MetafileBuilder assembles the records, Render paints them through
 * CMetafilePlayer, and At or CountOther read the result. A pixel still equal to the background was
 * not painted, which is how the tests see clipping, gaps and playback that ended early. The last
 * test decodes bitmaps through MetafileDib directly.
 */
#include "platform/graphics/MetafilePlayer.h"

#include "platform/graphics/MetafileDib.h"
#include "support/MetafileBuilder.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Close to white yet equal to none of the drawing colours, so an exact comparison tells an
// unpainted pixel from a white one.
constexpr COLORREF kKey = RGB(253, 254, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// An empty target stands for the whole image. The painter is ended before the return, because
// painting has to be finished before the image is used elsewhere.
QImage Render(const QByteArray& metafile, QSize size, QRectF target = {}, std::optional<CRect> frame = {},
              COLORREF background = kKey)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColorFromColorRef(background));
    QPainter painter(&image);
    CMetafilePlayer::Play(painter, metafile, target.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(size)) : target,
                          frame);
    painter.end();
    return image;
}

COLORREF At(const QImage& image, int x, int y)
{
    return ColorRefFromQColor(image.pixelColor(x, y));
}

// Counts pixels of the region that differ from colour.
int CountOther(const QImage& image, QRect region, COLORREF colour)
{
    int n = 0;
    // Clipping to the image keeps At from reading outside it; a region with nothing left counts as
    // 0.
    region &= image.rect();
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += At(image, x, y) != colour;
    return n;
}

// A red rectangle, a green ellipse and a blue line on a 1000 x 500 window.
MetafileBuilder ShapesMetafile()
{
    MetafileBuilder b;
    b.WindowOrg(0, 0).WindowExt(1000, 500);
    // Objects are selected by slot, numbered from 0 in the order of creation: null pen 0, red
    // brush 1, green brush 2, blue pen 3.
    b.Pen(5, 0, 0).Brush(0, kRed).Select(0).Select(1); // null pen, red brush
    b.Rectangle(100, 100, 400, 400);
    b.Brush(0, kGreen).Select(2).Ellipse(500, 100, 900, 400);      // green brush
    b.Pen(0, 0, kBlue).Select(3).MoveTo(0, 450).LineTo(1000, 450); // blue hairline
    return b;
}

// Expects the 1000 x 500 window scaled by 0.2. The rectangle from 100 to 400 then covers 20 to 80,
// so 22 is inside and 18 outside; the ellipse has its centre at (140, 50); the line at 450 falls
// on row 90. The offset moves each sample along with the target.
void ExpectShapes(const QImage& image, QPoint offset)
{
    auto at = [&](int x, int y) { return At(image, offset.x() + x, offset.y() + y); };
    EXPECT_EQ(at(50, 50), kRed);
    EXPECT_EQ(at(22, 22), kRed);
    EXPECT_EQ(at(18, 50), kKey);
    EXPECT_EQ(at(140, 50), kGreen);
    EXPECT_EQ(at(103, 23), kKey) << "outside the ellipse, inside its box";
    EXPECT_EQ(at(100, 90), kBlue);
    EXPECT_EQ(at(100, 94), kKey);
    EXPECT_EQ(at(60, 10), kKey);
}

TEST(MetafilePlayer, ShapesLandScaledIntoTheTarget)
{
    const QByteArray wmf = ShapesMetafile().Bytes();
    ExpectShapes(Render(wmf, QSize(200, 100)), QPoint(0, 0));
    // Into a rectangle further in, and with the frame given by a box.
    ExpectShapes(Render(wmf, QSize(240, 130), QRectF(30, 20, 200, 100)), QPoint(30, 20));
    ExpectShapes(Render(wmf, QSize(200, 100), {}, CRect(0, 0, 1000, 500)), QPoint(0, 0));
    // Nothing outside the target is touched.
    const QImage offset = Render(ShapesMetafile().Rectangle(-5000, -5000, 5000, 5000).Bytes(),
                                 QSize(240, 130), QRectF(30, 20, 200, 100));
    // The added rectangle reaches thousands of units past the window on all sides, so only
    // clipping to the target keeps the strips above and left of it at kKey.
    EXPECT_EQ(CountOther(offset, QRect(0, 0, 240, 20), kKey), 0);
    EXPECT_EQ(CountOther(offset, QRect(0, 0, 30, 130), kKey), 0);
    EXPECT_EQ(At(offset, 100, 60), kGreen);
}

TEST(MetafilePlayer, KeepsThePaintersClip)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(QColorFromColorRef(kKey));
    QPainter painter(&image);
    painter.setClipRect(0, 0, 100, 100);
    CMetafilePlayer::Play(painter, ShapesMetafile().Bytes(), QRectF(0, 0, 200, 100));
    painter.end();
    EXPECT_EQ(At(image, 50, 50), kRed);
    EXPECT_EQ(At(image, 140, 50), kKey);
}

TEST(MetafilePlayer, NewObjectsTakeTheLowestFreeSlot)
{
    MetafileBuilder b;
    // Red takes slot 1 and blue slot 2; deleting 1 frees it, green moves in, and Select(1) finds
    // green. Appending instead would leave nothing to select there.
    b.WindowExt(10, 10).Pen(5, 0, 0).Brush(0, kRed).Brush(0, kBlue).Delete(1).Brush(0, kGreen);
    b.Select(0).Select(1).Rectangle(0, 0, 10, 10);
    EXPECT_EQ(At(Render(b.Bytes(3), QSize(10, 10)), 5, 5), kGreen);
}

TEST(MetafilePlayer, WindowMappingFlipsAndKeepsProportionsWhenIsotropic)
{
    // A window whose y axis points up draws the top rectangle at the bottom.
    MetafileBuilder flipped;
    // With origin 100 and extent -100, y = 100 maps to row 0 and y = 80 to row 20: the rectangle
    // fills the top fifth of the image.
    flipped.WindowOrg(0, 100).WindowExt(100, -100).Pen(5, 0, 0).Brush(0, kRed).Select(0).Select(1);
    flipped.Rectangle(0, 100, 100, 80);
    QImage image = Render(flipped.Bytes(), QSize(100, 100));
    EXPECT_EQ(At(image, 50, 5), kRed);
    EXPECT_EQ(At(image, 50, 95), kKey);

    // Isotropic: a 100 x 100 window into 200 x 100 scales by one both ways.
    MetafileBuilder iso;
    // Record 0x020E sets the viewport extent, height before width. The factors would be 200 / 100
    // = 2 across and 100 / 100 = 1 down; the isotropic mode uses the smaller for both, so the
    // square ends at x = 100.
    iso.MapMode(7).WindowExt(100, 100).Words(0x020E, {100, 200});
    iso.Pen(5, 0, 0).Brush(0, kBlue).Select(0).Select(1).Rectangle(0, 0, 100, 100);
    image = Render(iso.Bytes(), QSize(200, 100), {}, CRect(0, 0, 200, 100));
    EXPECT_EQ(At(image, 50, 50), kBlue);
    EXPECT_EQ(At(image, 150, 50), kKey);
}

TEST(MetafilePlayer, TextOutDrawsInkWhereTheTextStands)
{
    MetafileBuilder b;
    b.WindowExt(200, 100).Font(-24, "DejaVu Sans").Select(0).TextColor(kBlack).BkMode(1);
    b.TextOut(20, 30, "Hallo \xE9");
    const QImage image = Render(b.Bytes(), QSize(200, 100));
    EXPECT_GT(CountOther(image, QRect(20, 30, 120, 30), kKey), 40);
    EXPECT_EQ(CountOther(image, QRect(0, 0, 200, 29), kKey), 0);
    EXPECT_EQ(CountOther(image, QRect(0, 0, 19, 100), kKey), 0);
    EXPECT_EQ(CountOther(image, QRect(0, 62, 200, 38), kKey), 0);

    // Bottom-right alignment puts the text above and left of its point; the
    // opaque box of extended text out is filled with the background colour.
    MetafileBuilder aligned;
    aligned.WindowExt(200, 100).Font(-24, "DejaVu Sans").Select(0).BkMode(1).TextAlign(0x0008 | 0x0002);
    aligned.BkColor(kGreen).ExtTextOutOpaque(180, 90, 0, 0, 10, 10, "Ab");
    const QImage right = Render(aligned.Bytes(), QSize(200, 100));
    EXPECT_EQ(At(right, 5, 5), kGreen);
    EXPECT_GT(CountOther(right, QRect(140, 60, 40, 30), kKey), 20);
    EXPECT_EQ(CountOther(right, QRect(181, 0, 19, 100), kKey), 0);
    EXPECT_EQ(CountOther(right, QRect(20, 91, 180, 9), kKey), 0);
}

TEST(MetafilePlayer, StretchedBitmapShowsItsPixels)
{
    const QByteArray dib = MetafileBuilder::Dib24(2, 2, {kRed, kGreen, kBlue, kWhite});
    MetafileBuilder b;
    // Each of the 2 x 2 pixels becomes a 50 x 50 block, sampled near its centre.
    b.WindowExt(100, 100).StretchDib(0x00CC0020, 0, 0, 100, 100, 0, 0, 2, 2, dib);
    QImage image = Render(b.Bytes(), QSize(100, 100));
    EXPECT_EQ(At(image, 25, 25), kRed);
    EXPECT_EQ(At(image, 75, 25), kGreen);
    EXPECT_EQ(At(image, 25, 75), kBlue);
    EXPECT_EQ(At(image, 75, 75), kWhite);

    // A negative destination width mirrors it.
    MetafileBuilder mirrored;
    // From x = 100 with width -100 the picture covers 0 to 100 with left and right swapped, so
    // green comes to the left.
    mirrored.WindowExt(100, 100).StretchDib(0x00CC0020, 100, 0, -100, 100, 0, 0, 2, 2, dib);
    image = Render(mirrored.Bytes(), QSize(100, 100));
    EXPECT_EQ(At(image, 25, 25), kGreen);
    EXPECT_EQ(At(image, 75, 75), kBlue);

    // Stretched far past the target, only the part that shows is drawn.
    MetafileBuilder far;
    // The bitmap spans -30000 to 2767, and the window's 0 to 10 lies about 0.92 of the way along
    // both axes, inside the second pixel of the second row, which is white.
    far.WindowExt(10, 10).StretchDib(0x00CC0020, -30000, -30000, 32767, 32767, 0, 0, 2, 2, dib);
    image = Render(far.Bytes(), QSize(100, 100));
    EXPECT_EQ(At(image, 50, 50), kWhite);
}

TEST(MetafilePlayer, RasterOperationsCombineWithTheDestination)
{
    // The bits overlap only in part, so the operations give different results: in green, 0xF0 or
    // 0x1F is 0xFF, and gives 0x10, exclusive or 0xEF.
    constexpr COLORREF kDest = RGB(0x0F, 0xF0, 0x55);
    constexpr COLORREF kSource = RGB(0xF0, 0x1F, 0x50);
    const QByteArray dib = MetafileBuilder::Dib24(1, 1, {kSource});
    struct Case {
        std::uint32_t rop;
        COLORREF expected;
    };
    const Case cases[] = {
        {0x00CC0020, kSource},               // SRCCOPY
        {0x00EE0086, RGB(0xFF, 0xFF, 0x55)}, // SRCPAINT
        {0x008800C6, RGB(0x00, 0x10, 0x50)}, // SRCAND
        {0x00660046, RGB(0xFF, 0xEF, 0x05)}, // SRCINVERT
        {0x00F00021, kRed},                  // PATCOPY with the red brush
        {0x00000042, kBlack},                // BLACKNESS
        {0x00FF0062, kWhite},                // WHITENESS
        {0x00550009, RGB(0xF0, 0x0F, 0xAA)}, // DSTINVERT
    };
    for (const Case& c : cases) {
        MetafileBuilder b;
        b.WindowExt(10, 10).Brush(0, kRed).Select(0).StretchDib(c.rop, 0, 0, 10, 10, 0, 0, 1, 1, dib);
        const QImage image = Render(b.Bytes(), QSize(10, 10), {}, {}, kDest);
        EXPECT_EQ(At(image, 5, 5), c.expected) << std::hex << c.rop;
    }
    // Pattern blits, and the blit records in their form without a bitmap.
    MetafileBuilder pat;
    pat.WindowExt(40, 10)
        .Brush(0, kBlue)
        .Select(0)
        .PatBlt(0x00F00021, 0, 0, 10, 10)
        .PatBlt(0x00000042, 10, 0, 10, 10);
    QByteArray bitBlt;
    MetafileBuilder::AppendDWord(bitBlt, 0x00FF0062); // WHITENESS
    // Order of the words: source y and x, a reserved word, height, width, then destination y and
    // x, here 20. The reserved word belongs only to the form without a bitmap.
    for (int w : {0, 0, 0, 10, 10, 0, 20})
        MetafileBuilder::AppendWord(bitBlt, std::uint16_t(w));
    pat.Raw(0x0940, bitBlt);
    QByteArray stretchBlt;
    MetafileBuilder::AppendDWord(stretchBlt, 0x00F00021); // PATCOPY
    for (int w : {1, 1, 0, 0, 0, 10, 10, 0, 30})
        MetafileBuilder::AppendWord(stretchBlt, std::uint16_t(w));
    // Blue still holds slot 0, so green gets 1; PATCOPY fills with the current brush, hence the
    // selection before the blit.
    pat.Brush(0, kGreen).Select(1).Raw(0x0B41, stretchBlt);
    const QImage image = Render(pat.Bytes(), QSize(40, 10));
    EXPECT_EQ(At(image, 5, 5), kBlue);
    EXPECT_EQ(At(image, 15, 5), kBlack);
    EXPECT_EQ(At(image, 25, 5), kWhite);
    EXPECT_EQ(At(image, 35, 5), kGreen);

    // DIBBitBlt with a bitmap copies it unscaled from its top left.
    QByteArray withBitmap;
    MetafileBuilder::AppendDWord(withBitmap, 0x00CC0020);
    // With a bitmap the reserved word is absent. The 10 x 10 area exceeds the 1 x 1 bitmap, so
    // just pixel (0, 0) is painted.
    for (int w : {0, 0, 10, 10, 0, 0})
        MetafileBuilder::AppendWord(withBitmap, std::uint16_t(w));
    withBitmap += MetafileBuilder::Dib24(1, 1, {kRed});
    const QImage copied =
        Render(MetafileBuilder().WindowExt(10, 10).Raw(0x0940, withBitmap).Bytes(), QSize(10, 10));
    EXPECT_EQ(At(copied, 0, 0), kRed);
    EXPECT_EQ(At(copied, 5, 5), kKey);
}

TEST(MetafilePlayer, ClipRectanglesAndSavedStates)
{
    MetafileBuilder b;
    b.WindowExt(100, 100).Pen(5, 0, 0).Select(0).Brush(0, kRed).Select(1);
    // The state is saved with the red brush selected and before any clip record. Blue then fills
    // 10 to 90 except the hole from 40 to 60.
    b.SaveDC().IntersectClip(10, 10, 90, 90).ExcludeClip(40, 40, 60, 60).Brush(0, kBlue).Select(2);
    b.Rectangle(0, 0, 100, 100);
    b.RestoreDC(-1).Rectangle(0, 0, 5, 5); // the clip and the red brush come back
    const QImage image = Render(b.Bytes(), QSize(100, 100));
    EXPECT_EQ(At(image, 20, 20), kBlue);
    EXPECT_EQ(At(image, 50, 50), kKey);
    EXPECT_EQ(At(image, 95, 50), kKey);
    EXPECT_EQ(At(image, 2, 2), kRed);
}

TEST(MetafilePlayer, HatchesArcsAndPies)
{
    MetafileBuilder b;
    b.WindowExt(200, 100).Pen(5, 0, 0).Select(0);
    b.BkMode(1).Brush(2, kBlack, 4).Select(1).Rectangle(0, 0, 100, 100); // cross hatch, clear gaps
    // A pie from three o'clock anticlockwise to twelve: the top right quarter.
    b.Brush(0, kRed).Select(2).Words(0x081A, {0, 150, 50, 200, 100, 200, 0, 100});
    const QImage image = Render(b.Bytes(), QSize(200, 100));
    // CountOther counts what is not black, so the rest is hatch ink: it must lie between 1250 and
    // 3333 of the 10000 pixels.
    const int inked = 100 * 100 - CountOther(image, QRect(0, 0, 100, 100), kBlack);
    EXPECT_GT(inked, 100 * 100 / 8);
    EXPECT_LT(inked, 100 * 100 / 3);
    EXPECT_GT(100 * 100 - inked - CountOther(image, QRect(0, 0, 100, 100), kKey), 100 * 100 / 2);
    // The pie's record lists its points in reverse, y before x: end (150, 0), start (200, 50),
    // then the box's bottom, right, top and left. The centre is (150, 50).
    EXPECT_EQ(At(image, 170, 30), kRed);
    EXPECT_EQ(At(image, 130, 30), kKey);
    EXPECT_EQ(At(image, 170, 70), kKey);
}

TEST(MetafilePlayer, FillModesPatternBrushesAndDeviceBits)
{
    // A five-pointed star: its centre is filled only when winding.
    const std::initializer_list<int> star = {5, 50, 0, 79, 90, 2, 35, 98, 35, 21, 90};
    for (int mode : {1, 2}) {
        MetafileBuilder b;
        // Record 0x0106 sets the polygon fill mode: 1 alternates, 2 winds. The outline goes round
        // the centre twice, which is outside for 1 and inside for 2; the tip is enclosed once and
        // filled in both.
        b.WindowExt(100, 100).Pen(5, 0, 0).Select(0).Brush(0, kRed).Select(1).Words(0x0106, {mode});
        b.Words(0x0324, star);
        const QImage image = Render(b.Bytes(), QSize(100, 100));
        EXPECT_EQ(At(image, 50, 55), mode == 2 ? kRed : kKey) << mode;
        EXPECT_EQ(At(image, 50, 10), kRed) << mode;
    }

    // A 2 x 2 bitmap pattern repeats from the device origin.
    QByteArray pattern;
    MetafileBuilder::AppendWord(pattern, 5); // BS_DIBPATTERN
    MetafileBuilder::AppendWord(pattern, 0); // DIB_RGB_COLORS
    pattern += MetafileBuilder::Dib24(2, 2, {kRed, kGreen, kGreen, kRed});
    MetafileBuilder b;
    b.WindowExt(100, 100).Pen(5, 0, 0).Select(0).Raw(0x0142, pattern).Select(1).Rectangle(10, 10, 60, 60);
    // Device bits, unscaled at one unit a pixel, bottom row first.
    QByteArray bits;
    // Colour use, number of rows, first row, source y and x, height, width, destination y and x:
    // one row of one pixel at (70, 70).
    for (int w : {0, 1, 0, 0, 0, 1, 1, 70, 70})
        MetafileBuilder::AppendWord(bits, std::uint16_t(w));
    bits += MetafileBuilder::Dib24(1, 1, {kBlue});
    b.Raw(0x0D33, bits);
    const QImage image = Render(b.Bytes(), QSize(100, 100));
    EXPECT_EQ(At(image, 20, 20), kRed);
    EXPECT_EQ(At(image, 21, 20), kGreen);
    EXPECT_EQ(At(image, 21, 21), kRed);
    EXPECT_EQ(At(image, 70, 70), kBlue);
    EXPECT_EQ(At(image, 71, 70), kKey);
}

TEST(MetafilePlayer, HostileRecordsEndOrSkipCleanly)
{
    const auto red = [](MetafileBuilder& b) { b.Pen(5, 0, 0).Select(0).Brush(0, kRed).Select(1); };
    struct Case {
        const char* name;
        std::function<void(MetafileBuilder&)> hostile;
        // True when the record is skipped and the right half is still drawn after it, false when
        // playback ends there. The left half, drawn before it, stays in both cases.
        bool laterDrawn;
    };
    const Case cases[] = {
        {"unknown record",
         [](MetafileBuilder& b) {
             b.Words(0x0999, {1, 2, 3});
         },
         true},
        {"short parameters", [](MetafileBuilder& b) { b.Words(0x041B, {1}); }, true},
        {"huge bitmap",
         [](MetafileBuilder& b) {
             QByteArray dib = MetafileBuilder::Dib24(1, 1, {kBlue});
             // Width sits at byte 4 and height at byte 8 of the header, low byte first: FF 7F is
             // 32767. The data still holds one pixel.
             dib[4] = char(0xFF);
             dib[5] = char(0x7F); // width 32767
             dib[8] = char(0xFF);
             dib[9] = char(0x7F);
             b.StretchDib(0x00CC0020, 0, 0, 10, 10, 0, 0, 1, 1, dib);
         },
         true},
        {"bitmap rows missing",
         [](MetafileBuilder& b) {
             // Four rows of 12 bytes should follow the 40-byte header; 50 bytes leave ten, less
             // than one row.
             b.StretchDib(0x00CC0020, 0, 0, 10, 10, 0, 0, 4, 4, MetafileBuilder::Dib24(4, 4, {}).left(50));
         },
         true},
        {"bad object index", [](MetafileBuilder& b) { b.Select(7); }, false},
        {"delete of an empty slot", [](MetafileBuilder& b) { b.Delete(5); }, false},
        {"full object table",
         [](MetafileBuilder& b) {
             // The setup already holds two slots, so these seven would make nine objects.
             for (int i = 0; i < 7; ++i)
                 b.Pen(0, 0, 0);
         },
         false},
        {"deep save stack",
         [](MetafileBuilder& b) {
             for (int i = 0; i <= CMetafilePlayer::kMaxSaveDepth; ++i)
                 b.SaveDC();
         },
         false},
        {"restore past the stack", [](MetafileBuilder& b) { b.RestoreDC(-5).RestoreDC(9); }, true},
        {"window origin moved past the int range",
         [](MetafileBuilder& b) {
             // 66000 * 32767 is 2162622000, above the largest 32-bit int, 2147483647.
             for (int i = 0; i < 66000; ++i)
                 b.Words(0x020F, {32767, 32767});
         },
         false},
        {"polygon count past the record",
         [](MetafileBuilder& b) {
             b.Words(0x0324, {500, 0, 0, 10, 10});
         },
         true},
    };
    for (const Case& c : cases) {
        MetafileBuilder b;
        b.WindowExt(100, 100);
        red(b);
        b.Rectangle(0, 0, 50, 100);
        c.hostile(b);
        b.Rectangle(50, 0, 100, 100);
        const QImage image = Render(b.Bytes(), QSize(100, 100));
        EXPECT_EQ(At(image, 25, 50), kRed) << c.name;
        EXPECT_EQ(At(image, 75, 50), c.laterDrawn ? kRed : kKey) << c.name;
    }

    // A record whose size runs past the data ends playback.
    MetafileBuilder b;
    b.WindowExt(100, 100);
    red(b);
    b.Rectangle(0, 0, 50, 100).Rectangle(50, 0, 100, 100);
    QByteArray bytes = b.Bytes();
    // The data ends with a 6-byte end record, preceded by the 14-byte rectangle, so the
    // subtraction finds the rectangle's size field. It will claim 128 bytes where 20 remain.
    const qsizetype lastRect = bytes.size() - 6 - 14;
    bytes[lastRect] = char(0x40); // 64 words
    const QImage image = Render(bytes, QSize(100, 100));
    EXPECT_EQ(At(image, 25, 50), kRed);
    EXPECT_EQ(At(image, 75, 50), kKey);
}

// Dashed rectangles over the whole window, then a green one: on a picture
// drawn 100 times over (only its corner lands on the image) so many of them
// spend the work budget that playback ends before the green one, keeping what
// was drawn; a few leave it enough.
TEST(MetafilePlayer, PlaybackEndsWhenItsWorkBudgetIsSpent)
{
    for (const int rectangles : {10, 2000}) {
        MetafileBuilder b;
        b.WindowExt(100, 100).Pen(1, 0, kBlack).Select(0).Brush(0, kRed).Select(1).BkMode(2);
        for (int i = 0; i < rectangles; ++i)
            b.Rectangle(0, 0, 100, 100);
        b.Brush(0, kGreen).Select(2).Rectangle(0, 0, 100, 100);
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(QColorFromColorRef(kKey));
        QPainter painter(&image);
        // The target grows to 10000 x 10000 device pixels, of which the image shows the first 100
        // x 100, or one window unit; pixel (50, 50) is thus inside the rectangles, at about (0.5,
        // 0.5).
        painter.scale(100, 100);
        CMetafilePlayer::Play(painter, b.Bytes(), QRectF(0, 0, 100, 100));
        painter.end();
        EXPECT_EQ(At(image, 50, 50), rectangles < 1000 ? kGreen : kRed) << rectangles;
    }
}

TEST(MetafilePlayer, HeaderAndWindowScan)
{
    const QByteArray good = MetafileBuilder().WindowOrg(-10, 5).WindowExt(300, 200).Bytes();
    EXPECT_TRUE(CMetafilePlayer::IsValidHeader(good));
    // Origin plus extent: -10 + 300 = 290 and 5 + 200 = 205. An origin without an extent gives no
    // window.
    EXPECT_EQ(CMetafilePlayer::FindWindow(good), CRect(-10, 5, 290, 205));
    EXPECT_FALSE(CMetafilePlayer::FindWindow(MetafileBuilder().WindowOrg(1, 1).Bytes()).has_value());
    EXPECT_FALSE(CMetafilePlayer::IsValidHeader(MetafileBuilder().Bytes(8, 3)));
    // One word is cut off the end here; the 17 bytes below are less than the 18-byte header
    // itself.
    EXPECT_FALSE(CMetafilePlayer::IsValidHeader(good.left(good.size() - 2)));
    EXPECT_FALSE(CMetafilePlayer::IsValidHeader(good.left(17)));
}

TEST(MetafileDib, DecodesPalettesAndCapsTheSize)
{
    // A 1-bit bitmap, two pixels: table black then yellow.
    QByteArray mono;
    // Header size 40, width 2, height 1, then one plane and one bit a pixel. Six zeros complete
    // the header; a colour count of 0 means the full table of two.
    for (std::uint32_t v : {40u, 2u, 1u})
        MetafileBuilder::AppendDWord(mono, v);
    MetafileBuilder::AppendWord(mono, 1);
    MetafileBuilder::AppendWord(mono, 1);
    for (int i = 0; i < 6; ++i)
        MetafileBuilder::AppendDWord(mono, 0);
    MetafileBuilder::AppendDWord(mono, 0x00000000);
    MetafileBuilder::AppendDWord(mono, 0x00FFFF00);
    // The leftmost pixel is the highest bit, so 0x40 is 0 then 1. Rows are padded to four bytes.
    MetafileBuilder::AppendDWord(mono, 0x00000040); // bits 01
    const QImage image = MetafileDib::Decode(mono, 0);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 0));
    EXPECT_TRUE(MetafileDib::Decode(mono, 1).isNull()) << "palette indices without a palette";
    EXPECT_TRUE(MetafileDib::Decode(mono.left(50), 0).isNull());

    QByteArray huge = MetafileBuilder::Dib24(1, 1, {kRed});
    huge[4] = char(0x00);
    huge[5] = char(0x10);
    huge[6] = char(0x00); // 4096 wide
    huge[8] = char(0x00);
    huge[9] = char(0x20);
    huge[10] = char(0x00); // 8192 high
    EXPECT_TRUE(MetafileDib::Decode(huge, 0).isNull());
}

} // namespace
