/*
 * Checks that encoders are found by MIME type and that a bitmap saved through them reads back as
 * it was drawn. FindImageEncoder turns a type into an identifier, which Bitmap::Save takes to
 * choose the file format. The saving tests share one small four-coloured picture, compared by
 * single pixels after Qt or giflib has read the file. The last tests turn to failure: a missing
 * folder, an unknown identifier and a disk that takes no more bytes.
 */
#include "platform/graphics/ImageEncoders.h"

#include "PixelProbe.h"
#include "platform/graphics/Bitmap.h"
#include "support/FileSizeLimit.h"
#include "views/PathFunctions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <gtest/gtest.h>

#include <gif_lib.h>

using namespace Gdiplus;

TEST(FindImageEncoder, FindsTheFiveTypesInOrder)
{
    const char* types[] = {"image/bmp", "image/jpeg", "image/gif", "image/tiff", "image/png"};
    std::vector<std::uint32_t> seen;
    for (int i = 0; i < 5; ++i) {
        CLSID clsid;
        // The return value is the encoder's position, so the loop also pins the order: image/gif
        // must give 2.
        EXPECT_EQ(FindImageEncoder(QString::fromLatin1(types[i]), &clsid), i);
        ASSERT_NE(ImageEncoders::Find(clsid), nullptr);
        EXPECT_EQ(ImageEncoders::Find(clsid)->MimeType, QString::fromLatin1(types[i]));
        seen.push_back(clsid.value);
    }
    // std::unique drops only neighbouring duplicates, so the identifiers are sorted first; an end
    // that does not move means all five differ.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
}

TEST(FindImageEncoder, UnknownTypeLeavesTheIdentifier)
{
    // The match is exact: upper case, a trailing space, an empty name and the alias image/jpg all
    // find nothing.
    for (const char* type : {"image/x-unknown", "IMAGE/PNG", "image/png ", "", "image/jpg"}) {
        CLSID clsid{0xDEADBEEF};
        EXPECT_EQ(FindImageEncoder(QString::fromLatin1(type), &clsid), -1) << type;
        EXPECT_EQ(clsid.value, 0xDEADBEEFu);
    }
}

namespace {

// A 24-bit picture of four coloured quarters.
std::unique_ptr<Bitmap> Quarters()
{
    auto b = std::make_unique<Bitmap>(40, 30, PixelFormat24bppRGB);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const ARGB c = y < 15 ? (x < 20 ? 0xFFFF0000 : 0xFF00FF00) : (x < 20 ? 0xFF0000FF : 0xFFFFFFFF);
            b->SetPixel(x, y, Color(c));
        }
    return b;
}

void ExpectQuarters(const QImage& image, int tolerance, const char* type)
{
    ASSERT_EQ(image.width(), 40) << type;
    ASSERT_EQ(image.height(), 30) << type;
    auto at = [&](int x, int y) { return image.pixel(x, y) | 0xFF000000u; };
    EXPECT_TRUE(Near(at(5, 5), 0xFFFF0000, tolerance)) << type;
    EXPECT_TRUE(Near(at(35, 5), 0xFF00FF00, tolerance)) << type;
    EXPECT_TRUE(Near(at(5, 25), 0xFF0000FF, tolerance)) << type;
    EXPECT_TRUE(Near(at(35, 25), 0xFFFFFFFF, tolerance)) << type;
}

} // namespace

TEST(ImageEncoders, EveryEncoderWritesAReadableFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto picture = Quarters();
    const struct {
        const char* mime;
        const char* name;
        // Largest difference allowed in a channel: JPEG is lossy and gets 24, while four colours
        // fit a GIF palette without change.
        int tolerance;
    } cases[] = {{"image/bmp", "a.bmp", 0},
                 {"image/jpeg", "a.jpg", 24},
                 {"image/gif", "a.gif", 0},
                 {"image/tiff", "a.tif", 0},
                 {"image/png", "a.png", 0}};
    // The permissions every new file of the program gets (0666 less the umask).
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    for (const auto& c : cases) {
        CLSID clsid;
        ASSERT_GE(FindImageEncoder(QString::fromLatin1(c.mime), &clsid), 0);
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_EQ(picture->Save(file, clsid), Ok) << c.mime;
        EXPECT_EQ(QFile::permissions(file), plain.permissions()) << c.mime;
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        ExpectQuarters(reader.read(), c.tolerance, c.mime);
    }
}

TEST(ImageEncoders, GifReadsBackThroughGiflib)
{
    QTemporaryDir dir;
    CLSID gif;
    FindImageEncoder(QStringLiteral("image/gif"), &gif);
    const QString file = dir.filePath(QStringLiteral("g.gif"));
    ASSERT_EQ(Quarters()->Save(file, gif), Ok);
    int error = 0;
    GifFileType* in = DGifOpenFileName(QFile::encodeName(file).constData(), &error);
    ASSERT_NE(in, nullptr);
    // The pictures are in memory only after the slurp, so it comes before the checks on ImageCount
    // and SavedImages.
    ASSERT_EQ(DGifSlurp(in), GIF_OK);
    EXPECT_EQ(in->SWidth, 40);
    EXPECT_EQ(in->SHeight, 30);
    ASSERT_EQ(in->ImageCount, 1);
    const SavedImage& image = in->SavedImages[0];
    // A map of the picture's own takes precedence over the screen's shared one.
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : in->SColorMap;
    // Raster bytes are palette indices row by row: 25 * 40 + 5 = 1005 is column 5 of row 25, in
    // the blue quarter.
    const GifColorType c = map->Colors[image.RasterBits[25 * 40 + 5]];
    EXPECT_EQ(c.Red, 0);
    EXPECT_EQ(c.Green, 0);
    EXPECT_EQ(c.Blue, 255);
    // Closing frees the slurped data, so image and map must not be used afterwards; c is a copy.
    DGifCloseFile(in, &error);
}

TEST(ImageEncoders, UnwritableFileOrUnknownEncoderFails)
{
    const auto picture = Quarters();
    CLSID png;
    FindImageEncoder(QStringLiteral("image/png"), &png);
    EXPECT_NE(picture->Save(QStringLiteral("/nonexistent-folder/x.png"), png), Ok);
    CLSID gif;
    FindImageEncoder(QStringLiteral("image/gif"), &gif);
    EXPECT_NE(picture->Save(QStringLiteral("/nonexistent-folder/x.gif"), gif), Ok);
    QTemporaryDir dir;
    EXPECT_EQ(picture->Save(dir.filePath(QStringLiteral("x.png")), CLSID{12345}), InvalidParameter);
}

// A full disk (writes stop at 16 bytes in a child process): no encoder
// reports success, and the picture already there stays as it was.
TEST(ImageEncoders, FullDiskFailsAndKeepsTheOldFile)
{
    const auto picture = Quarters();
    for (const char* mime : {"image/bmp", "image/jpeg", "image/gif", "image/tiff", "image/png"}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("old.pic"));
        {
            // The inner scope closes the file, which flushes its 11 bytes before Save runs.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old picture");
        }
        CLSID clsid;
        FindImageEncoder(QString::fromLatin1(mime), &clsid);
        // The lambda gives 1 for a reported success, so 0 is the wanted outcome.
        EXPECT_EQ(RunWithFileSizeLimit(16, [&] { return picture->Save(file, clsid) == Ok ? 1 : 0; }), 0)
            << mime;
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old picture")) << mime;
        // One listed file means that no partly written one was left beside the old picture.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << mime;
    }
}
