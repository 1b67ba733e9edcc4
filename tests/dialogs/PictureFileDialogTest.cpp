/*
 * Tests the preview side of the picture dialog without opening it. OnSelChange is called with a
 * path, as a selection would do, and the preview picture and size texts are then read back.
 * PreviewRect is checked by itself as plain arithmetic. The on/off state of the preview is a
 * static member that outlives each dialog, so the fixture switches it back on after every test.
 */
#include "dialogs/PictureFileDialog.h"
#include "support/MetafileBuilder.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PictureFileDialog, PreviewRectCentresSmallPicturesAndFitsLargeOnes)
{
    struct Case {
        CSize box, picture;
        CRect expected;
    };
    // A picture that fits is only centred: (200 - 50) / 2 = 75 and (180 - 30) / 2 = 75. A larger
    // one shrinks in proportion: 400 by 100 becomes 200 by 50 with its top at 65, and 100 by 400
    // becomes 45 by 180 with its left at 77, since 77.5 is rounded down. A picture without width
    // gives an empty rectangle.
    const Case cases[] = {
        {{200, 180}, {50, 30}, {75, 75, 125, 105}},  // its own size, centred
        {{200, 180}, {200, 180}, {0, 0, 200, 180}},  // exactly fits
        {{200, 180}, {400, 100}, {0, 65, 200, 115}}, // wide: the full width
        {{200, 180}, {300, 300}, {10, 0, 190, 180}}, // square and larger: the full height
        {{200, 180}, {100, 400}, {77, 0, 122, 180}}, // tall: the full height
        {{200, 180}, {0, 10}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.cx << "x" << c.picture.cy);
        EXPECT_EQ(CPictureFileDialog::PreviewRect(c.box, c.picture), c.expected);
    }
}

struct PictureFileDialogFixture : ::testing::Test {
    QTemporaryDir dir;
    QString Png(const QString& name, int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(0xFF20A040u);
        const QString path = dir.filePath(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    void TearDown() override { CPictureFileDialog::s_bPreviewOn = true; }
};

TEST_F(PictureFileDialogFixture, ASelectedPictureIsPreviewedWithItsSize)
{
    CPictureFileDialog dialog(QStringLiteral("Insert"), dir.path(),
                              CPictureFileDialog::PictureFilter("Pictures"));
    // The extension is in capitals, so this also shows that its case does not matter.
    dialog.OnSelChange(Png(QStringLiteral("Big.PNG"), 640, 480));
    EXPECT_EQ(dialog.PreviewPicture().size(), QSize(640, 480));
    EXPECT_TRUE(dialog.WidthText().contains(QStringLiteral("640")));
    EXPECT_TRUE(dialog.HeightText().contains(QStringLiteral("480")));

    // A corrupt picture empties the texts; a file of another kind shows nothing.
    QFile corrupt(dir.filePath(QStringLiteral("bad.png")));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    // Begins like a PNG file but holds no image, so the extension is accepted and the decoding
    // fails.
    corrupt.write("\x89PNG broken");
    corrupt.close();
    dialog.OnSelChange(corrupt.fileName());
    EXPECT_TRUE(dialog.PreviewPicture().isNull());
    EXPECT_TRUE(dialog.WidthText().isEmpty());
    EXPECT_TRUE(dialog.HeightText().isEmpty());
    dialog.OnSelChange(dir.filePath(QStringLiteral("notes.txt")));
    EXPECT_TRUE(dialog.PreviewPicture().isNull());
}

TEST_F(PictureFileDialogFixture, AMetafileIsPreviewedInItsProportions)
{
    MetafileBuilder mf;
    mf.WindowOrg(0, 0).WindowExt(400, 100).Pen(5, 0, 0).Brush(0, RGB(0, 0, 255)).Select(0).Select(1);
    mf.Rectangle(0, 0, 400, 100);
    QFile file(dir.filePath(QStringLiteral("banner.WMF")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mf.Placeable(0, 0, 400, 100, 96));
    file.close();
    CPictureFileDialog dialog(QStringLiteral("Insert"), dir.path(), QString());
    dialog.OnSelChange(file.fileName());
    // A metafile is drawn at the size it is shown in, here 400 by 100 halved, whereas the PNG
    // above kept its full 640 by 480.
    EXPECT_EQ(dialog.PreviewPicture().size(), QSize(200, 50));
    // The middle of the picture, inside the blue rectangle.
    EXPECT_EQ(dialog.PreviewPicture().pixel(100, 25), 0xFF0000FFu);
}

TEST_F(PictureFileDialogFixture, TheCheckBoxSwitchesThePreviewAndIsRemembered)
{
    const QString path = Png(QStringLiteral("a.png"), 20, 10);
    {
        // The inner block destroys this dialog before the next one is made, so only the static
        // state can carry the setting over.
        CPictureFileDialog dialog(QStringLiteral("Insert"), dir.path(), QString());
        dialog.OnSelChange(path);
        dialog.SetPreviewOn(false);
        EXPECT_TRUE(dialog.PreviewPicture().isNull());
        EXPECT_TRUE(dialog.WidthText().isEmpty());
        dialog.SetPreviewOn(true); // the current selection, without a new one
        EXPECT_EQ(dialog.PreviewPicture().size(), QSize(20, 10));
        dialog.SetPreviewOn(false);
    }
    CPictureFileDialog again(QStringLiteral("Insert"), dir.path(), QString());
    EXPECT_FALSE(again.PreviewOn());
    again.OnSelChange(path);
    EXPECT_TRUE(again.PreviewPicture().isNull());
}

TEST_F(PictureFileDialogFixture, TheFilterNamesTheSevenExtensionsInBothCases)
{
    const QString filter = CPictureFileDialog::PictureFilter(QStringLiteral("Pictures"));
    // Samples nine patterns: the seven extensions in small letters and two of them in capitals.
    for (const char* e : {"*.bmp", "*.jpg", "*.gif", "*.png", "*.tif", "*.wmf", "*.jpeg", "*.PNG", "*.JPEG"})
        EXPECT_TRUE(filter.contains(QLatin1String(e))) << e;
}

} // namespace
