/*
 * Checks how a picture is written to disk: the numbered file name, the format picked by extension,
 * the overwrite question and the handling of failures. The name and type rules are tested as plain
 * functions. The fixture saves one small picture into a temporary folder and reads back the first
 * bytes, which show the real format whatever the file is called. SaveImageFile can ask and report
 * through the prompt, while SaveImageFileQuietly tells its outcome only by its result.
 */
#include "output/ImageFiles.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

TEST(ImageFileName, StemNumberAndExtension)
{
    struct Case {
        const char* path;
        int number;
        const char* name;
    };
    // A number from 0 up follows the stem, and -1 leaves the path as it is. With a number, the
    // file name is cut at its first dot and only the last extension is put back, so card.tar.png
    // with 3 becomes card3.png. Dots in folder names do not count, and a name without an extension
    // just gets the number.
    const Case cases[] = {
        {"/cards/sheet.jpg", 2, "/cards/sheet2.jpg"},
        {"/cards/sheet.jpg", -1, "/cards/sheet.jpg"},
        {"/cards/sheet.jpg", 0, "/cards/sheet0.jpg"},
        {"/home/me/my.cards/card.png", 1, "/home/me/my.cards/card1.png"},
        {"/home/me/.local/card.tar.png", 3, "/home/me/.local/card3.png"},
        {"/home/me/card.txt.png", -1, "/home/me/card.txt.png"},
        {"out/card", 2, "out/card2"},
        {"card.PNG", 1, "card1.PNG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageFileName(QString::fromLatin1(c.path), c.number), QString::fromLatin1(c.name))
            << c.path;
}

TEST(ImageMimeType, EachFormatByItsExtensionInAnyCase)
{
    EXPECT_EQ(ImageMimeType(QStringLiteral("png")), QStringLiteral("image/png"));
    EXPECT_EQ(ImageMimeType(QStringLiteral("JPG")), QStringLiteral("image/jpeg"));
    EXPECT_EQ(ImageMimeType(QStringLiteral("jpeg")), QStringLiteral("image/jpeg"));
    EXPECT_EQ(ImageMimeType(QStringLiteral("Bmp")), QStringLiteral("image/bmp"));
    EXPECT_EQ(ImageMimeType(QStringLiteral("gif")), QStringLiteral("image/gif"));
    EXPECT_EQ(ImageMimeType(QStringLiteral("tif")), QStringLiteral("image/tiff"));
    EXPECT_EQ(ImageMimeType(QStringLiteral("TIFF")), QStringLiteral("image/tiff"));
    // An unknown or empty extension falls back to PNG, as the writer does for a.unknown below.
    EXPECT_EQ(ImageMimeType(QStringLiteral("xyz")), QStringLiteral("image/png"));
    EXPECT_EQ(ImageMimeType(QString()), QStringLiteral("image/png"));
}

class ImageFiles : public ::testing::Test {
protected:
    // The sides are unequal, so swapping width and height would show in the size checks.
    ImageFiles() : m_picture(40, 30, Gdiplus::PixelFormat24bppRGB)
    {
        m_picture.MutableImage().fill(0xFF3366CCu);
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    static QByteArray Head(const QString& path)
    {
        QFile file(path);
        // Four bytes cover the longest signature below. A file that cannot be opened gives an
        // empty array, which fails the startsWith checks.
        return file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
    }

    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
    Gdiplus::Bitmap m_picture;
};

TEST_F(ImageFiles, EachExtensionWritesItsFormat)
{
    // The TIFF signature ends in a zero byte, so its length is given; without it the array would
    // stop before that byte.
    const std::pair<const char*, QByteArray> formats[] = {
        {"a.png", QByteArray("\x89PNG", 4)},
        {"a.jpg", QByteArray("\xFF\xD8\xFF", 3)},
        {"a.bmp", QByteArray("BM")},
        {"a.gif", QByteArray("GIF8")},
        {"a.tif", QByteArray("II*\0", 4)},
        {"A.JPEG", QByteArray("\xFF\xD8\xFF", 3)},
        {"a.unknown", QByteArray("\x89PNG", 4)},
    };
    for (const auto& [name, magic] : formats) {
        const QString path = Path(QString::fromLatin1(name));
        ASSERT_EQ(SaveImageFile(path, m_picture, -1, true), ImageSaveResult::Written) << name;
        EXPECT_TRUE(Head(path).startsWith(magic)) << name << " " << Head(path).toHex().constData();
        const QImage back(path);
        EXPECT_EQ(back.size(), QSize(40, 30)) << name;
    }
    // Each save was allowed to ask, but each path was new, so there was nothing to ask about.
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

TEST_F(ImageFiles, OverwriteAskedOnlyWhenWantedAndNoKeepsTheFile)
{
    const QString path = Path(QStringLiteral("card.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes that are no picture: a size of 4 later shows the file untouched, and a readable
    // 40 x 30 image shows it replaced. Closing the file puts the bytes on disk before the save
    // looks at it.
    file.write("mine");
    file.close();

    m_prompt.Answer(IDNO);
    EXPECT_EQ(SaveImageFile(path, m_picture, -1, true), ImageSaveResult::Declined);
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(path));
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_YESNO | MB_ICONINFORMATION));
    EXPECT_EQ(QFileInfo(path).size(), 4);

    m_prompt.Answer(IDYES);
    EXPECT_EQ(SaveImageFile(path, m_picture, -1, true), ImageSaveResult::Written);
    EXPECT_EQ(QImage(path).size(), QSize(40, 30));

    // With asking turned off the existing file is replaced at once, so the count stays at the two
    // questions from above.
    EXPECT_EQ(SaveImageFile(path, m_picture, -1, false), ImageSaveResult::Written);
    EXPECT_EQ(m_prompt.Messages().size(), 2);
}

TEST_F(ImageFiles, FailedWriteIsReportedAndReturnedAsFailure)
{
    EXPECT_EQ(SaveImageFile(Path(QStringLiteral("no/such/folder/card.png")), m_picture, 1, true),
              ImageSaveResult::Failed);
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    // The mask keeps only the button part of the type, so the icon is left open here.
    EXPECT_EQ(m_prompt.Messages()[0].type & MB_TYPEMASK, unsigned(MB_OK));
    EXPECT_FALSE(SaveImageFileQuietly(Path(QStringLiteral("no/such/folder/card.png")), m_picture));
    // Still the one message from the first save: the quiet write failed without adding another.
    EXPECT_EQ(m_prompt.Messages().size(), 1);
}

TEST_F(ImageFiles, QuietWriteUsesThePreviewEncoderWhateverTheName)
{
    const QString path = Path(QStringLiteral("birthday.preview.jpg"));
    EXPECT_TRUE(SaveImageFileQuietly(path, m_picture));
    // The name ends in .jpg but the bytes are PNG, so the quiet write does not go by the extension
    // as SaveImageFile does.
    EXPECT_TRUE(Head(path).startsWith(QByteArray("\x89PNG", 4)));
}

} // namespace
