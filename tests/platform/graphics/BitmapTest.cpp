/*
 * Checks how bitmaps store, lock, copy, turn and exchange their pixels, mostly by reading single
 * pixels back. Many tests start from a picture whose colours encode their own coordinates, so a
 * pixel that lands in the wrong place shows up as a wrong colour. Pixels are changed through
 * SetPixel, through locked bytes and through a Graphics, and a clone must keep its old values
 * whichever way is used. A lock has to be released before the same bitmap can be locked again.
 */
#include "platform/graphics/Bitmap.h"

#include "PixelProbe.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SolidBrush.h"

#include <QtCore/QBuffer>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace Gdiplus;

namespace {

// A w x h picture whose pixel (x, y) is 0xFF, x * 16, y * 16, 0x80.
std::unique_ptr<Bitmap> Numbered(int w, int h, PixelFormat format = PixelFormat32bppARGB)
{
    // Colours stay distinct for coordinates up to 15, since 15 * 16 = 240 still fits a byte. Alpha
    // is 0xFF, so the same values are expected from a 24-bit picture.
    auto b = std::make_unique<Bitmap>(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->SetPixel(x, y, Color(0xFF, x * 16, y * 16, 0x80));
    return b;
}

ARGB NumberedPixel(int x, int y)
{
    // Must stay the same formula as in Numbered, as the tests compare one with the other.
    return MakeARGB(0xFF, x * 16, y * 16, 0x80);
}

} // namespace

TEST(BitmapPixels, ArgbRoundTripKeepsTransparentColours)
{
    Bitmap b(4, 4, PixelFormat32bppARGB);
    EXPECT_EQ(PixelAt(b, 0, 0), 0x00000000u);
    // Several values have alpha 0 or 1 with strong colours. Storage that multiplied colour by
    // alpha would turn 0x00123456 into 0, so they show that the channels are kept as given.
    for (ARGB v : {0x00FFFFFFu, 0x00123456u, 0x80FF0000u, 0x01020304u, 0xFFFFFFFFu}) {
        ASSERT_EQ(b.SetPixel(1, 2, Color(v)), Ok);
        EXPECT_EQ(PixelAt(b, 1, 2), v);
    }
    // The same through the locked bytes.
    BitmapData data;
    ASSERT_EQ(b.LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
    // Two rows down and one pixel of 4 bytes along, which is pixel (1, 2).
    auto* px = static_cast<std::uint8_t*>(data.Scan0) + 2 * data.Stride + 4;
    px[0] = 0xFF;
    px[1] = 0xFF;
    px[2] = 0xFF;
    px[3] = 0x00;
    b.UnlockBits(&data);
    EXPECT_EQ(PixelAt(b, 1, 2), 0x00FFFFFFu);
}

TEST(BitmapPixels, OutOfRangeIsRefused)
{
    Bitmap b(4, 3);
    Color c(0x12345678);
    EXPECT_EQ(b.GetPixel(4, 0, &c), InvalidParameter);
    EXPECT_EQ(b.SetPixel(-1, 0, c), InvalidParameter);
    // A refused read leaves the caller's colour as it was.
    EXPECT_EQ(c.GetValue(), 0x12345678u);
    EXPECT_EQ(b.GetLastStatus(), InvalidParameter);
    // A bitmap with no width can still be constructed; the error shows only in its status.
    EXPECT_EQ(Bitmap(0, 5).GetLastStatus(), InvalidParameter);
    // The area starts inside the 4 x 3 picture but reaches column 5 and row 5. It is refused as a
    // whole, not clipped.
    const Rect outside(2, 2, 3, 3);
    BitmapData data;
    EXPECT_EQ(b.LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &data), InvalidParameter);
    EXPECT_EQ(b.Clone(outside, PixelFormat32bppARGB), nullptr);
}

TEST(BitmapLock, ArgbBytesAreBgraRowsAStrideApart)
{
    const auto b = Numbered(5, 3);
    const Rect area(1, 1, 3, 2);
    BitmapData data;
    ASSERT_EQ(b->LockBits(&area, ImageLockModeRead, PixelFormat32bppARGB, &data), Ok);
    EXPECT_EQ(data.Width, 3u);
    EXPECT_EQ(data.Height, 2u);
    // The stride is that of the full row, 5 * 4 = 20 bytes or more, although the locked area needs
    // only 12. Rows must be stepped by Stride, not by the area's width.
    EXPECT_GE(data.Stride, 20);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(data.Scan0) + y * data.Stride + x * 4;
            // Scan0 points at the area's own corner, so its (0, 0) is the picture's (1, 1).
            const ARGB v = NumberedPixel(x + 1, y + 1);
            EXPECT_EQ(p[0], ArgbBlue(v));
            EXPECT_EQ(p[1], ArgbGreen(v));
            EXPECT_EQ(p[2], ArgbRed(v));
            EXPECT_EQ(p[3], ArgbAlpha(v));
        }
    // A second lock is refused while the first is held, and the first can still be released
    // afterwards.
    EXPECT_EQ(b->LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data), WrongState);
    EXPECT_EQ(b->UnlockBits(&data), Ok);
}

TEST(BitmapLock, RgbLockGivesBgrTriplesAndWritesBack)
{
    auto b = Numbered(5, 3, PixelFormat24bppRGB);
    EXPECT_EQ(b->GetPixelFormat(), PixelFormat24bppRGB);
    BitmapData data;
    ASSERT_EQ(b->LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite, PixelFormat24bppRGB, &data), Ok);
    // Rows are padded to a multiple of 4 bytes, so the 15 bytes of five pixels take at least 16.
    EXPECT_EQ(data.Stride % 4, 0);
    EXPECT_GE(data.Stride, 15);
    auto* row = static_cast<std::uint8_t*>(data.Scan0) + data.Stride;
    EXPECT_EQ(row[3 * 2 + 0], ArgbBlue(NumberedPixel(2, 1)));
    EXPECT_EQ(row[3 * 2 + 1], ArgbGreen(NumberedPixel(2, 1)));
    EXPECT_EQ(row[3 * 2 + 2], ArgbRed(NumberedPixel(2, 1)));
    row[0] = 0x11;
    row[1] = 0x22;
    row[2] = 0x33;
    b->UnlockBits(&data);
    // The bytes went in as blue, green, red, so 0x11 ends up lowest; alpha reads as opaque.
    EXPECT_EQ(PixelAt(*b, 0, 1), 0xFF332211u);
    // 24-bit pixels keep no alpha.
    b->SetPixel(0, 0, Color(0x10203040));
    EXPECT_EQ(PixelAt(*b, 0, 0), 0xFF203040u);
}

TEST(BitmapSharing, ClonesNeverSeeLaterWrites)
{
    auto original = Numbered(4, 4);
    const auto clone = original->Clone();
    const auto area = original->Clone(Rect(1, 1, 2, 2), PixelFormat32bppARGB);
    // Both copies exist by now, so this write and the two blocks below must not show in them.
    original->SetPixel(1, 1, Color(0xFF000000));
    {
        BitmapData data;
        original->LockBits(nullptr, ImageLockModeWrite, PixelFormat32bppARGB, &data);
        // Clears pixel (0, 0) only. The lock is for writing alone, yet the other pixels keep their
        // values, as (1, 1) shows below.
        std::memset(data.Scan0, 0, 4);
        original->UnlockBits(&data);
    }
    {
        Graphics g(original.get());
        SolidBrush ink{Color(0xFF00FF00)};
        g.FillRectangle(&ink, 2, 2, 2, 2);
    }
    EXPECT_EQ(PixelAt(*original, 1, 1), 0xFF000000u);
    EXPECT_EQ(PixelAt(*original, 0, 0), 0x00000000u);
    EXPECT_EQ(PixelAt(*original, 3, 3), 0xFF00FF00u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(*clone, x, y), NumberedPixel(x, y));
    EXPECT_EQ(area->GetWidth(), 2u);
    // The area's (0, 0) was copied from (1, 1) before that pixel turned black.
    EXPECT_EQ(PixelAt(*area, 0, 0), NumberedPixel(1, 1));
    EXPECT_EQ(PixelAt(*area, 1, 1), NumberedPixel(2, 2));
    // And the other way round.
    clone->SetPixel(3, 3, Color(0xFFFFFFFF));
    EXPECT_EQ(PixelAt(*original, 3, 3), 0xFF00FF00u);
}

TEST(BitmapSharing, CloneWhilePaintingGetsItsOwnPixels)
{
    auto original = Numbered(4, 4);
    Graphics g(original.get());
    // Taken while a Graphics is open on the original, so the fill that follows must not reach the
    // clone.
    const auto clone = original->Clone();
    SolidBrush ink{Color(0xFF00FF00)};
    g.FillRectangle(&ink, 0, 0, 4, 4);
    EXPECT_EQ(PixelAt(*clone, 2, 2), NumberedPixel(2, 2));
}

struct TurnCase {
    RotateFlipType type;
    int width, height;
    // Where the source pixel (sx, sy) of a 3 x 2 picture lands.
    std::function<std::pair<int, int>(int, int)> place;
};

TEST(BitmapTurn, RotateFlipMovesEveryPixel)
{
    const std::vector<TurnCase> cases = {
        {RotateNoneFlipNone, 3, 2,
         [](int x, int y) {
             return std::pair{x, y};
         }},
        {Rotate90FlipNone, 2, 3,
         [](int x, int y) {
             // A clockwise quarter turn makes the top row the right column: (0, 0) goes to (1, 0)
             // and (2, 1) to (0, 2).
             return std::pair{1 - y, x};
         }},
        {Rotate180FlipNone, 3, 2,
         [](int x, int y) {
             return std::pair{2 - x, 1 - y};
         }},
        {Rotate270FlipNone, 2, 3,
         [](int x, int y) {
             return std::pair{y, 2 - x};
         }},
        {RotateNoneFlipX, 3, 2,
         [](int x, int y) {
             return std::pair{2 - x, y};
         }},
        {Rotate90FlipX, 2, 3,
         [](int x, int y) {
             // The turn comes first and the mirroring second: (1 - y, x) mirrored across a width
             // of 2 gives (y, x). The other order would give (1 - y, 2 - x), which is the
             // Rotate270FlipX case.
             return std::pair{y, x};
         }},
        {Rotate180FlipX, 3, 2,
         [](int x, int y) {
             return std::pair{x, 1 - y};
         }},
        {Rotate270FlipX, 2, 3,
         [](int x, int y) {
             return std::pair{1 - y, 2 - x};
         }},
    };
    for (const TurnCase& c : cases) {
        auto b = Numbered(3, 2);
        ASSERT_EQ(b->RotateFlip(c.type), Ok);
        // Sizes are asserted first, so a wrong one stops the test before pixels are looked up by
        // the expected layout.
        ASSERT_EQ(int(b->GetWidth()), c.width) << c.type;
        ASSERT_EQ(int(b->GetHeight()), c.height) << c.type;
        EXPECT_EQ(b->GetPixelFormat(), PixelFormat32bppARGB);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const auto [tx, ty] = c.place(x, y);
                EXPECT_EQ(PixelAt(*b, tx, ty), NumberedPixel(x, y))
                    << "type " << c.type << " from " << x << "," << y;
            }
    }
}

TEST(BitmapExchange, DecodesStreamsAndPixmaps)
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(0x80FF0000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const auto decoded = Bitmap::FromData(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetWidth(), 6u);
    EXPECT_EQ(decoded->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(PixelAt(*decoded, 5, 3), 0x80FF0000u);

    EXPECT_EQ(Bitmap::FromData(QByteArray("not a picture at all")), nullptr);
    // A PNG's signature and header chunk take 33 bytes, so 30 bytes cut it off inside the header.
    EXPECT_EQ(Bitmap::FromData(bytes.left(30)), nullptr);

    // To the view's pixmaps over a background, and back opaque.
    const QPixmap pixmap = decoded->ToPixmap(0xFF0000FF);
    const auto back = Bitmap::FromPixmap(pixmap);
    ASSERT_NE(back, nullptr);
    // Alpha 0x80 is 128 of 255, so red comes to about 128 and the blue background to about 127.
    // Both are within one step of the expected 0x7F and 0x80.
    EXPECT_TRUE(Near(PixelAt(*back, 0, 0), 0xFF7F0080, 2));
}
