/*
 * Drives the screen capture dialog with made-up screens, so that results don't depend on a real
 * display. The screen paints its coordinates into its pixels, and a test reads the top left pixel
 * of a captured picture to learn where it was cut out. OnInitDialog has to come first, as it takes
 * the picture that the mouse calls then select from. Mouse handlers are called directly, with the
 * button state passed as an argument.
 */
#include "dialogs/ScreenCaptureDlg.h"
#include "dialogs/ScreenSource.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A screen of 100 x 80 pixels, each pixel's colour telling its place.
class PictureScreen final : public CScreenSource {
public:
    QImage GrabScreen() override
    {
        ++grabs;
        // A null image stands for a screen that can't be read.
        if (empty) return {};
        QImage image(100, 80, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x, y, 0));
        return image;
    }
    int grabs = 0;
    bool empty = false;
};

// The screen and the prompt are declared before the dialog, so they exist when it is built and
// outlive it.
struct ScreenCapture : ::testing::Test {
    PictureScreen screen;
    CScriptedPrompt prompt;
    CScreenCaptureDlg dialog{screen};

    void SetUp() override { ASSERT_TRUE(dialog.OnInitDialog()); }
    // Passes through the halfway point before the end, as a real drag reports moves on its way.
    void Drag(CPoint from, CPoint to)
    {
        dialog.OnLButtonDown(from);
        dialog.OnMouseMove(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), true);
        dialog.OnMouseMove(to, true);
        dialog.OnLButtonUp(to);
    }
    // Red holds x and green holds y, so a first pixel of qRgb(11, 21, 0) means the picture starts
    // at 11, 21. This works for coordinates up to 255.
    static QPoint Origin(const QImage& image)
    {
        const QRgb c = image.pixel(0, 0);
        return {qRed(c), qGreen(c)};
    }
};

TEST_F(ScreenCapture, ADragGivesTheAreaInsideTheBand)
{
    // The band's own border is left out: from 10 to 14 the columns 11 and 12 remain, hence a size
    // of 2 and an origin one pixel in.
    Drag(CPoint(10, 20), CPoint(14, 24));
    ASSERT_FALSE(dialog.m_hBitmap.isNull());
    EXPECT_EQ(dialog.m_hBitmap.size(), QSize(2, 2));
    EXPECT_EQ(Origin(dialog.m_hBitmap), QPoint(11, 21));
    EXPECT_TRUE(prompt.Messages().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ScreenCapture, AReversedDragGivesTheSamePicture)
{
    Drag(CPoint(44, 54), CPoint(10, 20));
    EXPECT_EQ(dialog.m_hBitmap.size(), QSize(32, 32));
    EXPECT_EQ(Origin(dialog.m_hBitmap), QPoint(11, 21));
}

TEST_F(ScreenCapture, ASelectionUnderFourPixelsEitherWayGivesTheMessage)
{
    // The ends lie 3 pixels to the right, 3 pixels down and 3 pixels to the left of the start. One
    // short side is enough to refuse the selection, whichever way it was drawn.
    for (const CPoint end : {CPoint(13, 40), CPoint(40, 23), CPoint(7, 40)}) {
        SCOPED_TRACE(testing::Message() << end.x << "," << end.y);
        // Starts the dialog afresh for this end point; clearing the prompt keeps the message count
        // at one per round.
        ASSERT_TRUE(dialog.OnInitDialog());
        prompt.Clear();
        Drag(CPoint(10, 20), end);
        EXPECT_TRUE(dialog.m_hBitmap.isNull());
        ASSERT_EQ(prompt.Messages().size(), 1u);
        EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONINFORMATION));
    }
}

TEST_F(ScreenCapture, ASelectionPastTheScreensEdgeIsClamped)
{
    Drag(CPoint(90, 70), CPoint(150, 120));
    // Columns 91 to 99 and rows 71 to 79 are what the 100 x 80 screen has inside the band, 9 each
    // way.
    EXPECT_EQ(dialog.m_hBitmap.size(), QSize(9, 9));
    EXPECT_EQ(Origin(dialog.m_hBitmap), QPoint(91, 71));
    // The right edge 0 is exclusive, so no column of this area lies on the screen.
    EXPECT_TRUE(dialog.CaptureScreenRect(-5, -5, 0, 10).isNull());
}

TEST_F(ScreenCapture, ClickMoveClickDrawsTheBandWithoutTheButtonHeld)
{
    dialog.OnLButtonDown(CPoint(10, 10));
    dialog.OnLButtonUp(CPoint(10, 10)); // the first click: nothing yet
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.OnMouseMove(CPoint(30, 40), false);
    EXPECT_EQ(dialog.m_rcSel, CRect(10, 10, 30, 40));
    dialog.OnLButtonDown(CPoint(50, 60));
    dialog.OnLButtonUp(CPoint(50, 60));
    // The second click sets the far corner: 50 - 10 - 2 = 38 wide and 60 - 10 - 2 = 48 high.
    EXPECT_EQ(dialog.m_hBitmap.size(), QSize(38, 48));
}

TEST(ScreenCaptureScaled, OnAScaledScreenMousePositionsPickDevicePixels)
{
    class ScaledScreen final : public CScreenSource {
    public:
        QImage GrabScreen() override
        {
            QImage image(200, 160, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb(x, y, 0));
            // With a ratio of 2 the 200 x 160 device pixels cover 100 x 80 mouse units, which is
            // the size the dialog takes.
            image.setDevicePixelRatio(2.0);
            return image;
        }
    } screen;
    CScreenCaptureDlg dialog(screen);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.size(), QSize(100, 80));
    // Left, top, right and bottom in mouse units: 5 x 10 units become 10 x 20 device pixels,
    // starting at 20, 40.
    const QImage part = dialog.CaptureScreenRect(10, 20, 15, 30);
    EXPECT_EQ(part.size(), QSize(10, 20));
    EXPECT_EQ(part.pixel(0, 0), qRgb(20, 40, 0));
}

TEST_F(ScreenCapture, EscCapturesNothing)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.m_hBitmap.isNull());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ScreenCaptureRefused, AScreenThatGivesNoPictureShowsTheMessage)
{
    PictureScreen screen;
    screen.empty = true;
    CScriptedPrompt prompt;
    CScreenCaptureDlg dialog(screen);
    // DoModal has to come back by itself here, since nothing in the test would close the dialog.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.m_hBitmap.isNull());
    EXPECT_EQ(prompt.Messages().size(), 1u);
}

} // namespace
