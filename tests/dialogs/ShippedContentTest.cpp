// The gallery pictures and the phrase list that ship beside the program.
#include "dialogs/PhraseListFile.h"
#include "dialogs/PictureGalleryDlg.h"
#include "imaging/PictureFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

QString ProgramFolder()
{
    // The tests run from the program's folder, beside its data.
    return QCoreApplication::applicationDirPath();
}

TEST(ShippedContent, TheGalleryHoldsGreetingPicturesOnTransparentGround)
{
    const QDir gallery(ProgramFolder() + u'/' + QLatin1String(CPictureGalleryDlg::kGalleryFolder));
    // Takes the plain files of the folder whatever their extension, so a stray file that is no
    // picture fails the loop below. Subfolders are not looked at.
    const QStringList names = gallery.entryList(QDir::Files);
    EXPECT_GE(names.size(), 24);
    // Names are compared with their case, which also matters on file systems that tell cases
    // apart.
    for (const char* expected : {"Balloon.png", "Birthday Cake.png", "Gift.png", "Daisy.png", "Heart.png",
                                 "Candle.png", "Star.png", "Snowflake.png", "Christmas Tree.png"})
        EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(HasPictureExtension(name));
        const QImage image(gallery.filePath(name));
        // Ends the test at a picture that doesn't load, before its pixels are read.
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.hasAlphaChannel());
        // The two upper corners have to be fully transparent; an alpha channel alone could still
        // hold an opaque ground.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, 0)), 0);
        // Something is drawn in the middle.
        int ink = 0;
        // Looks at one pixel in 16, every fourth across and down. More than 60 hits are needed,
        // and a 32 x 32 picture has just 64 samples, so small pictures would have to be nearly
        // full.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                ink += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(ink, 60);
    }
}

TEST(ShippedContent, ThePhraseListHasManyCategoriesOfTwoPartPhrases)
{
    CPhraseListFile file;
    file.SetFilePath(ProgramFolder() + u'/' + QLatin1String(CPhraseListFile::kFileName));
    // Sections and lines are asked for after the file has been read; without it the checks below
    // would have nothing to look at.
    ASSERT_TRUE(file.Read());
    const QStringList categories = file.GetSectionNames();
    EXPECT_GE(categories.size(), 8);
    for (const char* expected : {"Birthday", "Wedding", "Thank You", "Get Well", "New Baby", "Sympathy"})
        EXPECT_TRUE(categories.contains(QLatin1String(expected))) << expected;
    for (const QString& category : categories) {
        SCOPED_TRACE(category.toStdString());
        const QStringList phrases = file.GetSectionLines(category);
        EXPECT_GE(phrases.size(), 12);
        for (const QString& phrase : phrases) {
            const auto [first, second] = CPhraseListFile::Split(phrase);
            // A phrase with either part empty fails, and the phrase is printed so that it can be
            // found in the list.
            EXPECT_FALSE(first.isEmpty() || second.isEmpty()) << phrase.toStdString();
        }
    }
}

} // namespace
