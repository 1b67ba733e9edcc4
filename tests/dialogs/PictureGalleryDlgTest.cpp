/*
 * Runs the picture gallery dialog on a temporary folder instead of the program's own. SetUp
 * creates the gallery subfolder and points the dialog at its parent, then a test writes its files
 * and calls OnInitDialog, which lists what is on disk at that moment. Files therefore have to
 * exist before that call. Messages land in the scripted prompt, where a test can count and read
 * them. The size rule of the preview is tested apart, without a dialog or files.
 */
#include "dialogs/PictureGalleryDlg.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace {

struct Gallery : ::testing::Test {
    QTemporaryDir program;
    CScriptedPrompt prompt;
    CPictureGalleryDlg dialog;

    void SetUp() override
    {
        ASSERT_TRUE(QDir(program.path()).mkpath(QLatin1String(CPictureGalleryDlg::kGalleryFolder)));
        dialog.m_strFolder = program.path();
    }
    QString Folder() const
    {
        return program.path() + u'/' + QLatin1String(CPictureGalleryDlg::kGalleryFolder);
    }
    void Picture(const QString& name, int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(0x80FF0000u);
        ASSERT_TRUE(image.save(Folder() + u'/' + name, "PNG"));
    }
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < dialog.List()->count(); ++i)
            names << dialog.List()->item(i)->text();
        return names;
    }
};

TEST_F(Gallery, ListsPictureFilesOnlyAndPreviewsTheFirst)
{
    Picture(QStringLiteral("A.PNG"), 30, 20);
    Picture(QStringLiteral("b.png"), 10, 10);
    // A name that is nothing but an extension is left out of the list, as are the text file and
    // the folder called folder.png below.
    Picture(QStringLiteral(".png"), 10, 10);
    QFile text(Folder() + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("folder.png")));

    dialog.OnInitDialog();
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("A.PNG"), QStringLiteral("b.png")}));
    EXPECT_EQ(dialog.m_strPath, Folder() + QStringLiteral("/A.PNG"));
    EXPECT_EQ(dialog.m_pPreview.size(), QSize(30, 20));
    EXPECT_TRUE(prompt.Messages().empty());

    // The last one chosen is the result.
    dialog.List()->setCurrentRow(1);
    EXPECT_EQ(dialog.m_pPreview.size(), QSize(10, 10));
}

TEST_F(Gallery, AnEmptyFolderShowsTheMessageAndGivesNoPicture)
{
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.List()->count(), 0);
    EXPECT_TRUE(dialog.m_pPreview.isNull());
    EXPECT_TRUE(dialog.m_strPath.isEmpty());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QDir::toNativeSeparators(Folder())));
}

TEST_F(Gallery, AnUnreadablePictureGivesNoPreview)
{
    QFile bad(Folder() + QStringLiteral("/broken.gif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The signature alone, with no image data after it: the entry is listed by its name, but
    // decoding gives no picture.
    bad.write("GIF89a");
    bad.close();
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.List()->count(), 1);
    EXPECT_TRUE(dialog.m_pPreview.isNull());
}

TEST(GalleryPreview, APictureKeepsItsSizeWhenItFitsAndShrinksKeepingItsShapeOtherwise)
{
    // An area of 300 x 300 leaves 280 x 270 for the picture. At 281 x 270 the width decides: 270 *
    // 280 / 281 = 269.04, cut to 269. At 280 x 271 the height decides: 280 * 270 / 271 = 278.97,
    // cut to 278.
    const QSize area(300, 300);
    EXPECT_EQ(CPictureGalleryDlg::PreviewSize(area, {280, 270}), QSize(280, 270));
    EXPECT_EQ(CPictureGalleryDlg::PreviewSize(area, {281, 270}), QSize(280, 269));
    EXPECT_EQ(CPictureGalleryDlg::PreviewSize(area, {280, 271}), QSize(278, 270));
    EXPECT_EQ(CPictureGalleryDlg::PreviewSize(area, {2000, 1000}), QSize(280, 140));
    // A tiny area still gives a size at once.
    EXPECT_EQ(CPictureGalleryDlg::PreviewSize({5, 5}, {100, 100}), QSize(1, 1));
}

} // namespace
