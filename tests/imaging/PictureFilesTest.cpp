/*
 * Checks which file names count as pictures and what the loaders make of the files behind them.
 * Raster formats are written to a temporary directory and read back through LoadBitmapFromFile,
 * and a pixel is compared with the source. Missing, damaged and special files have to give no
 * picture, and the special ones must not make the loader wait.
 */
#include "TestPictures.h"

#include "imaging/MetafilePicture.h"
#include "imaging/PictureFiles.h"
#include "platform/core/ScriptedPrompt.h"
#include "support/SpecialFiles.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageWriter>

#include <gtest/gtest.h>

namespace {

TEST(PictureFiles, SevenExtensionsInAnyCase)
{
    for (const char* name : {"a.bmp", "a.JPG", "a.gif", "a.Png", "a.tif", "a.WMF", "a.jpeg", "dir.x/b.JPEG"})
        EXPECT_TRUE(HasPictureExtension(QString::fromLatin1(name))) << name;
    // Only the part after the last dot counts, and there has to be a dot: "a.bmp.bak" and a bare
    // "bmp" fail. The list is also exact, so .tiff is refused although .tif is accepted.
    for (const char* name : {"a.tiff", "a.txt", "bmp", "a.bmp.bak", "a.emf"})
        EXPECT_FALSE(HasPictureExtension(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(HasMetafileExtension(QStringLiteral("c:/x/Y.Wmf")));
    EXPECT_FALSE(HasMetafileExtension(QStringLiteral("y.bmp")));
}

TEST(PictureFiles, DecodesEveryRasterFormatOfTheExtensions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage scene = TestPictures::Scene(64, 40);
    struct Format {
        const char* extension;
        const char* writer;
        bool exact;
    };
    // Formats marked exact keep every pixel, so their tolerance below is 0. JPEG is lossy and may
    // be off by up to 12 levels in a channel.
    for (const Format& f :
         {Format{".bmp", "bmp", true}, Format{".jpg", "jpeg", false}, Format{".jpeg", "jpeg", false},
          Format{".png", "png", true}, Format{".tif", "tiff", true}, Format{".gif", "gif", false}}) {
        const QString path = dir.filePath(QStringLiteral("picture") + QLatin1String(f.extension));
        QImageWriter writer(path, f.writer);
        // The substitute picture is a single pixel, so this branch makes its own checks and skips
        // the comparison with the 64 x 40 scene.
        if (!writer.canWrite()) {
            // Qt reads GIF but cannot write it: a small GIF written byte by byte.
            static const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01,
                                                 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                                 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01,
                                                 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(kGif), sizeof kGif);
            // Closing writes out what is still buffered; the loader opens the file by its path and
            // would otherwise find it empty or cut short.
            file.close();
            const auto bitmap = LoadBitmapFromFile(path);
            ASSERT_TRUE(bitmap) << f.extension;
            EXPECT_EQ(bitmap->GetWidth(), 1u);
            EXPECT_EQ(qRed(bitmap->Image().pixel(0, 0)), 255);
            continue;
        }
        ASSERT_TRUE(writer.write(scene)) << f.extension;
        const auto bitmap = LoadBitmapFromFile(path);
        ASSERT_TRUE(bitmap) << f.extension;
        EXPECT_EQ(bitmap->GetWidth(), 64u) << f.extension;
        EXPECT_EQ(bitmap->GetHeight(), 40u) << f.extension;
        const QRgb got = bitmap->Image().pixel(60, 5);
        const QRgb want = scene.pixel(60, 5);
        const int tolerance = f.exact ? 0 : 12;
        EXPECT_LE(std::abs(qRed(got) - qRed(want)), tolerance) << f.extension;
        EXPECT_LE(std::abs(qGreen(got) - qGreen(want)), tolerance) << f.extension;
    }
}

TEST(PictureFiles, MissingAndUndecodableFilesGiveNoBitmap)
{
    QTemporaryDir dir;
    EXPECT_FALSE(LoadBitmapFromFile(dir.filePath(QStringLiteral("missing.png"))));
    const QString garbage = dir.filePath(QStringLiteral("garbage.png"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes start with the genuine PNG signature, so the file passes for a PNG at first sight
    // and fails only when its contents are decoded.
    file.write("\x89PNG\r\n\x1a\n-not really-");
    file.close();
    EXPECT_FALSE(LoadBitmapFromFile(garbage));
}

} // namespace

// A FIFO named x.png blocked for ever; a link to /dev/zero ended the program
// on a failed allocation. Pictures and metafiles are read from regular files only.
TEST(PictureFiles, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    for (const char* extension : {".png", ".wmf"}) {
        const QString suffix = QLatin1String(extension);
        const SpecialFiles special(QDir(dir.path()), QStringLiteral("fifo") + suffix,
                                   QStringLiteral("zero") + suffix);
        for (const QString& path : {special.fifo, special.zero}) {
            SCOPED_TRACE(path.toStdString());
            // A new prompt for each path starts its message list empty, so the count at the end
            // belongs to this one load.
            CScriptedPrompt prompt;
            // Starts as true so that the check below passes only if a loader really came back and
            // reported failure.
            bool loaded = true;
            EXPECT_TRUE(special.ReturnsWithoutBlocking([&] {
                if (suffix == QLatin1String(".wmf")) {
                    CMetafilePicture picture;
                    loaded = picture.LoadFromFile(path);
                } else {
                    // The second loader runs only if the first returns null. That is the expected
                    // outcome, so both get to try the path, and a picture from either one fails
                    // the test.
                    loaded =
                        LoadBitmapFromFile(path) != nullptr || Gdiplus::Bitmap::FromFile(path) != nullptr;
                }
            }));
            EXPECT_FALSE(loaded);
            // A metafile that cannot be read is reported to the user in one message, while the
            // bitmap loaders fail silently and leave the reporting to their caller.
            EXPECT_EQ(prompt.Messages().size(), suffix == QLatin1String(".wmf") ? 1 : 0);
        }
    }
}
