/*
 * Builds small metafiles in memory, loads them into a CMetafilePicture and checks the result by
 * drawing it and probing single pixels. The same shapes arrive through a buffer, a file and an
 * archive, so one set of probes serves them all. Sizes and alignment are tested apart from the
 * drawing where plain numbers are enough. Input that is refused has to leave the picture empty,
 * even if it held a good metafile before.
 */
#include "imaging/MetafilePicture.h"

#include "platform/core/Archive.h"
#include "platform/core/ScriptedPrompt.h"
#include "support/MetafileBuilder.h"
#include "support/StoredBytes.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

// A near-white that none of the shapes uses, so a pixel that was never painted can be told from
// one painted in plain white.
constexpr COLORREF kKey = RGB(253, 254, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The buffer is gone when this returns, yet the tests draw the picture afterwards, so Load has to
// keep its own data and not the device.
bool LoadBytes(CMetafilePicture& picture, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return picture.Load(&buffer);
}

QImage Draw(const CMetafilePicture& picture, QSize size, const CRect& rect, int alignment)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColorFromColorRef(kKey));
    QPainter painter(&image);
    picture.Draw(painter, rect, alignment);
    painter.end();
    return image;
}

COLORREF At(const QImage& image, int x, int y)
{
    return ColorRefFromQColor(image.pixelColor(x, y));
}

// A red rectangle, a green ellipse and a blue line over a 1000 x 500 picture.
MetafileBuilder Shapes(bool withWindow)
{
    // Objects are numbered from 0 in the order they are created, and Select takes that number: the
    // first pen is 0, the red brush 1, the green brush 2 and the blue pen 3. An object added in
    // between would shift the later numbers.
    MetafileBuilder b;
    if (withWindow) b.WindowOrg(0, 0).WindowExt(1000, 500);
    b.Pen(5, 0, 0).Brush(0, kRed).Select(0).Select(1).Rectangle(100, 100, 400, 400);
    b.Brush(0, kGreen).Select(2).Ellipse(500, 100, 900, 400);
    b.Pen(0, 0, kBlue).Select(3).MoveTo(0, 450).LineTo(1000, 450);
    return b;
}

// Expects the 1000 x 500 picture at 200 x 100, a fifth of its size. The rectangle then covers 20
// to 80, so 18 is just outside it. (103, 23) is inside the ellipse's bounding box but outside its
// curve, which tells an ellipse from a rectangle. The line at 450 comes out at y = 90.
void ExpectShapes(const QImage& image)
{
    EXPECT_EQ(At(image, 50, 50), kRed);
    EXPECT_EQ(At(image, 18, 50), kKey);
    EXPECT_EQ(At(image, 140, 50), kGreen);
    EXPECT_EQ(At(image, 103, 23), kKey);
    EXPECT_EQ(At(image, 100, 90), kBlue);
    EXPECT_EQ(At(image, 100, 94), kKey);
}

TEST(MetafilePicture, DrawsTheSameWithAndWithoutThePlaceableHeader)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        CSize natural;
    };
    const Case cases[] = {
        {"placeable with window", Shapes(true).Placeable(0, 0, 1000, 500, 1000), CSize(1000, 500)},
        {"placeable without window", Shapes(false).Placeable(0, 0, 1000, 500, 1000), CSize(1000, 500)},
        {"plain", Shapes(true).Bytes(), CSize(1000, 500)},
    };
    for (const Case& c : cases) {
        CMetafilePicture picture;
        ASSERT_TRUE(LoadBytes(picture, c.bytes)) << c.name;
        EXPECT_EQ(picture.GetNaturalSize(), c.natural) << c.name;
        ExpectShapes(Draw(picture, QSize(200, 100), CRect(0, 0, 200, 100), 0));
    }
    CMetafilePicture plain;
    ASSERT_TRUE(LoadBytes(plain, Shapes(true).Bytes()));
    for (std::uint8_t byte : plain.m_header)
        EXPECT_EQ(byte, 0);
    // Without the header every alignment fills the rectangle.
    ExpectShapes(Draw(plain, QSize(200, 100), CRect(0, 0, 200, 100), 5));
}

TEST(MetafilePicture, AlignRectPlacesClipsAndFits)
{
    struct Case {
        int alignment;
        CSize size;
        CRect expected;
    };
    const CRect rect(0, 0, 100, 50);
    // Alignments 1, 3, 7 and 9 are corners and 5 is the centre: (100 - 20) / 2 = 40. Alignment 11
    // fits the size in, keeping its proportions: 40 x 10 grows 2.5 times to 100 x 25, and the 12.5
    // left above is cut to 12. 10 x 40 becomes 12 x 50 and starts at 44. A size larger than the
    // rectangle ends up as the rectangle itself.
    const Case cases[] = {
        {5, {20, 10}, {40, 20, 60, 30}},
        {9, {20, 10}, {80, 40, 100, 50}},
        {1, {20, 10}, {0, 0, 20, 10}},
        {3, {20, 10}, {80, 0, 100, 10}},
        {7, {20, 10}, {0, 40, 20, 50}},
        {11, {40, 10}, {0, 12, 100, 37}},
        {11, {10, 40}, {44, 0, 56, 50}},
        {0, {20, 10}, rect},
        {10, {20, 10}, rect},
        {5, {300, 200}, rect},
    };
    for (const Case& c : cases) {
        CRect r = rect;
        AlignRect(&r, &c.size, c.alignment);
        EXPECT_EQ(r, c.expected) << "alignment " << c.alignment << " size " << c.size.cx << "x" << c.size.cy;
    }
}

TEST(MetafilePicture, PlaceableSizeIsInTenthsOfAMillimetre)
{
    // One inch at 1440 units per inch is 254 tenths of a millimetre wide.
    MetafileBuilder b;
    b.WindowExt(1440, 1440).Pen(5, 0, 0).Brush(0, kRed).Select(0).Select(1).Rectangle(0, 0, 1440, 1440);
    CMetafilePicture picture;
    ASSERT_TRUE(LoadBytes(picture, b.Placeable(0, 0, 1440, 1440, 1440)));
    EXPECT_EQ(picture.GetNaturalSize(), CSize(1440, 1440));
    const QImage image = Draw(picture, QSize(400, 400), CRect(0, 0, 400, 400), 1);
    // At alignment 1 the picture keeps its own size in the top-left corner, one pixel per tenth of
    // a millimetre. It ends at 254, so 250 is painted and 258 is not. The natural size above stays
    // in metafile units.
    EXPECT_EQ(At(image, 250, 250), kRed);
    EXPECT_EQ(At(image, 258, 100), kKey);
    EXPECT_EQ(At(image, 100, 258), kKey);
    // Alignment 0 stretches it to the whole rectangle.
    EXPECT_EQ(At(Draw(picture, QSize(400, 400), CRect(0, 0, 400, 400), 0), 390, 390), kRed);
}

TEST(MetafilePicture, RefusesBadFilesAndIsLeftEmpty)
{
    const QByteArray good = Shapes(true).Placeable(0, 0, 1000, 500, 1000);
    QByteArray type3 = Shapes(true).Bytes(8, 3);
    QByteArray oversized = Shapes(true).Bytes();
    // There is no placeable header in front here, so offsets count from the metafile header, where
    // the size field starts at byte 6 and the header's own length at byte 2.
    oversized[6] = char(0xFF); // size in words far beyond the file
    QByteArray smallHeader = Shapes(true).Bytes();
    smallHeader[2] = 2; // a header of two words
    const QByteArray cases[] = {
        type3,
        good.left(good.size() - 10), // truncated
        good.left(30),               // placeable header and a short metafile header
        good.left(3),
        oversized,
        smallHeader,
        MetafileBuilder().Placeable(0, 0, 1, 1, 1, 0).left(20),
    };
    for (const QByteArray& bad : cases) {
        CMetafilePicture picture;
        // A good picture is loaded first so that the checks below prove the failed load emptied
        // it; on a fresh object they would pass even if Load left old data in place.
        ASSERT_TRUE(LoadBytes(picture, good));
        EXPECT_FALSE(LoadBytes(picture, bad));
        EXPECT_FALSE(picture.HasMetafile());
        EXPECT_EQ(picture.GetNaturalSize(), CSize());
        for (std::uint8_t byte : picture.m_header)
            EXPECT_EQ(byte, 0);
        const QImage image = Draw(picture, QSize(200, 100), CRect(0, 0, 200, 100), 0);
        EXPECT_EQ(At(image, 50, 50), kKey);
    }
}

TEST(MetafilePicture, LoadFromFileReportsAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.wmf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Shapes(true).Placeable(0, 0, 1000, 500, 1000));
    file.close();

    // The prompt has to exist before the loads, since it records the messages they raise. The good
    // load must add none, so the single message at the end belongs to the missing file.
    CScriptedPrompt prompt;
    CMetafilePicture picture;
    EXPECT_TRUE(picture.LoadFromFile(path));
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_FALSE(picture.LoadFromFile(dir.filePath(QStringLiteral("missing.wmf"))));
    EXPECT_FALSE(picture.HasMetafile());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("missing.wmf")));
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
}

QByteArray Store(CMetafilePicture& picture)
{
    return StoredBytes(picture);
}

TEST(MetafilePicture, ArchiveFormRoundTrips)
{
    CMetafilePicture picture;
    ASSERT_TRUE(LoadBytes(picture, Shapes(true).Placeable(0, 0, 1000, 500, 1000)));
    const QByteArray stored = Store(picture);
    // The stored form is the 24 header bytes, a length of 4 bytes and then the metafile. An empty
    // picture therefore takes 28 bytes, all zero.
    ASSERT_EQ(stored.size(), 24 + 4 + picture.m_metafile.size());
    EXPECT_EQ(stored.left(4), QByteArray("\xD7\xCD\xC6\x9A", 4));

    CMetafilePicture copy;
    CArchive in(stored);
    copy.Serialize(in);
    EXPECT_EQ(copy.m_header, picture.m_header);
    EXPECT_EQ(copy.m_metafile, picture.m_metafile);
    ExpectShapes(Draw(copy, QSize(200, 100), CRect(0, 0, 200, 100), 0));

    CMetafilePicture empty;
    EXPECT_EQ(Store(empty), QByteArray(28, '\0'));

    // A length past the archive or bytes that are no metafile are refused.
    QByteArray damaged = stored;
    // Byte 28 is the first one after header and length, the low byte of the metafile's type.
    damaged[24 + 4] = 7; // type 7
    // The shortened copy still announces the full length, one byte more than the archive has left.
    // Both cases have to throw and must not leave a half-read metafile behind.
    for (const QByteArray& bad : {stored.left(stored.size() - 1), damaged}) {
        CMetafilePicture target;
        CArchive ar(bad);
        EXPECT_THROW(target.Serialize(ar), CArchiveException);
        EXPECT_FALSE(target.HasMetafile());
    }
}

} // namespace
