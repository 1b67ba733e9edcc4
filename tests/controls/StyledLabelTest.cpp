/*
 * Tests the styled label from its gradient arithmetic up to painted pixels and real mouse clicks.
 * The gradient tests call the static GradientBands directly, while the paint tests grab the label
 * into an image and count, probe or box its pixels. The link tests replace the desktop opener
 * through UrlCapture, so a click leaves a recorded address instead of starting a program. Labels
 * that receive clicks are shown and waited for first.
 */
#include "controls/StyledLabel.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/ShellOpen.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Records the links the label asks the desktop to open.
struct UrlRecorder {
    QList<QUrl> opened;
};

// Swaps in a recording opener for its own lifetime and puts the previous one back on destruction.
// The installed lambda holds a pointer to this object, so the capture must stay where it was built
// and outlive the clicks it records.
struct UrlCapture {
    UrlRecorder recorder;
    ShellOpener previous;
    UrlCapture()
    {
        previous = SetShellOpener([this](const QString& target) {
            recorder.opened.append(QUrl(target));
            return true;
        });
    }
    ~UrlCapture() { SetShellOpener(previous); }
};

// Converts to RGB32 so that each pixel reads as a fully opaque colour, whatever format the grab
// came in.
QImage Grab(CStyledLabel& label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(StyledLabelGradient, BandCountAndWidthsFollowTheRectangle)
{
    struct Case {
        int width;
        int bands;
        int bandWidth;
    };
    // The number of bands is the width capped at 100, and each band is width / bands wide, rounded
    // down. A width of 250 gives 100 bands of 2; the first 99 cover 198 pixels and the last takes
    // the remaining 52.
    for (const Case c : {Case{50, 50, 1}, Case{250, 100, 2}, Case{100, 100, 1}, Case{7, 7, 1}}) {
        const auto bands = CStyledLabel::GradientBands(CRect(10, 0, 10 + c.width, 20), RGB(0, 0, 0),
                                                       RGB(255, 255, 255), 100);
        ASSERT_EQ(int(bands.size()), c.bands) << c.width;
        EXPECT_EQ(bands.front().rect.left, 10);
        EXPECT_EQ(bands.back().rect.right, 10 + c.width) << "last band reaches the right edge";
        // Stops before the last band, whose width holds the remainder and so may differ. Each
        // right edge must equal the next left edge, which leaves neither gaps nor overlaps.
        for (size_t i = 0; i + 1 < bands.size(); ++i) {
            EXPECT_EQ(bands[i].rect.Width(), c.bandWidth) << c.width << " band " << i;
            EXPECT_EQ(bands[i].rect.right, bands[i + 1].rect.left);
        }
    }
    // A rectangle without width yields no bands at all, so callers must not take front() or back()
    // unchecked.
    EXPECT_TRUE(CStyledLabel::GradientBands(CRect(0, 0, 0, 10), 0, 0xFFFFFF, 100).empty());
}

TEST(StyledLabelGradient, ColoursAdvanceInFixedPointFromStartTowardEnd)
{
    // Red 0 -> 200 over 100 bands: a step of 512/256 = 2 per band, so band i is 2i.
    const auto bands =
        CStyledLabel::GradientBands(CRect(0, 0, 250, 10), RGB(0, 10, 200), RGB(200, 10, 0), 100);
    ASSERT_EQ(bands.size(), 100u);
    EXPECT_EQ(bands[0].color, QColor(0, 10, 200));
    EXPECT_EQ(bands[50].color, QColor(100, 10, 100));
    // The last band stops one step short of the end colour: red is 99 * 2 = 198 rather than 200,
    // and blue is 200 - 198 = 2. Green has equal ends and stays at 10.
    EXPECT_EQ(bands[99].color, QColor(198, 10, 2));
}

TEST(StyledLabelPaint, GradientBackgroundRunsLeftToRight)
{
    CStyledLabel label;
    label.resize(200, 20);
    label.SetBkColor(RGB(255, 0, 0), RGB(0, 0, 255), 1);
    const QImage image = Grab(label);
    EXPECT_GT(qRed(image.pixel(1, 10)), 240);
    EXPECT_GT(qBlue(image.pixel(198, 10)), 240);
}

TEST(StyledLabelPaint, SolidBackgroundAndBlinkingTextTakeTheBackgroundColour)
{
    CStyledLabel label(QStringLiteral("WWWWWWWW"));
    label.resize(200, 40);
    label.SetBkColor(RGB(0, 128, 0)).SetTextColor(RGB(255, 255, 255)).SetFontSize(20);
    // Tells text from background by the red channel alone. The background has red 0 and the text
    // red 255, so a count above zero means that text is visible.
    auto whitePixels = [&] {
        const QImage image = Grab(label);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qRed(image.pixel(x, y)) > 200;
        return count;
    };
    EXPECT_GT(whitePixels(), 20);
    EXPECT_EQ(QColor(Grab(label).pixel(199, 39)), QColor(0, 128, 0));

    label.SetBlinkText(true);
    EXPECT_TRUE(label.IsBlinking());
    EXPECT_FALSE(label.BlinkPhase());
    EXPECT_EQ(whitePixels(), 0) << "phase 0: text drawn in the background colour";
    // qWaitFor runs the event loop, without which the blink timer could not fire. It returns as
    // soon as the phase flips, and 5000 ms is only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label.BlinkPhase(); }, 5000)) << "the timer toggles the phase";
    // In the other phase the text is back in its own colour.
    EXPECT_GT(whitePixels(), 20);
    label.SetBlinkText(false);
    EXPECT_FALSE(label.IsBlinking());
}

TEST(StyledLabelLink, NotifyClickEmitsAndOpensNothing)
{
    UrlCapture capture;
    CStyledLabel label(QStringLiteral("https://example.org/"));
    label.resize(100, 20);
    // The second argument picks what a click does: true emits Clicked and opens nothing, false
    // opens the link and emits nothing, as the next test shows.
    label.SetLink(true, true);
    label.show();
    // The window has to be on the screen before simulated clicks are sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clicked(&label, &CStyledLabel::Clicked);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(capture.recorder.opened.isEmpty());
}

TEST(StyledLabelLink, LinkModesOpenTargetTextOrPrefix)
{
    UrlCapture capture;
    CStyledLabel label(QStringLiteral("https://example.org/text"));
    label.resize(100, 20);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clicked(&label, &CStyledLabel::Clicked);

    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(capture.recorder.opened.isEmpty()) << "no link mode: nothing";

    label.SetLink(true, false);
    // No target has been set yet, so the label's own text is opened.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    label.SetLinkTarget(QStringLiteral("https://example.org/target"));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // The right button opens nothing, which is why four clicks in link mode leave only three
    // addresses.
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    // In prefix mode the address is built from the new text, although a target was set earlier.
    label.SetText(QStringLiteral("someone@example.org")).SetPrefixLink(true, false);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));

    ASSERT_EQ(capture.recorder.opened.size(), 3);
    EXPECT_EQ(capture.recorder.opened[0], QUrl(QStringLiteral("https://example.org/text")));
    EXPECT_EQ(capture.recorder.opened[1], QUrl(QStringLiteral("https://example.org/target")));
    EXPECT_EQ(capture.recorder.opened[2],
              QUrl(CStyledLabel::LinkPrefix() + QStringLiteral("someone@example.org")));
    EXPECT_EQ(clicked.count(), 0);
}

TEST(StyledLabelLink, ALinkThatCannotBeOpenedIsNamed)
{
    UrlCapture capture;
    CScriptedPrompt prompt;
    CStyledLabel label(QStringLiteral("Folder"));
    label.resize(100, 20);
    // Names a folder that does not exist. The click must end in one message that contains the
    // path, and the opener must not be called.
    label.SetLink(true, false).SetLinkTarget(QStringLiteral("file:///no/such/folder"));
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(capture.recorder.opened.isEmpty());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("/no/such/folder")));
}

// Reads the stored font description rather than painted text, so the result does not depend on
// which fonts the machine has or what it substitutes for the made-up face name.
TEST(StyledLabelFont, SettersChangeTheDescription)
{
    CStyledLabel label;
    label.SetFontBold(true).SetFontItalic(true).SetFontUnderline(true).SetFontSize(9);
    label.SetFontName(QString(40, u'x'));
    EXPECT_EQ(label.LogFont().weight(), QFont::Bold);
    EXPECT_TRUE(label.LogFont().italic());
    EXPECT_TRUE(label.LogFont().underline());
    EXPECT_EQ(label.LogFont().pointSize(), 9);
    EXPECT_EQ(label.LogFont().family(), QString(31, u'x')) << "face names are cut to 31 characters";
    label.SetFontBold(false);
    EXPECT_EQ(label.LogFont().weight(), QFont::Normal);
}

TEST(StyledLabelPaint, TransparentLabelLeavesTheBackgroundAlone)
{
    QWidget parent;
    parent.resize(120, 40);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    parent.setPalette(palette);
    auto* label = new CStyledLabel(QString(), &parent);
    label->setGeometry(0, 0, 120, 40);
    label->SetBkColor(RGB(255, 0, 0)).SetTransparent(true);
    // Grabbing the parent paints its children too. The label covers the whole parent and has a red
    // background set, so red at the centre would mean that transparency was ignored; the empty
    // text keeps glyphs out of the probe.
    const QImage image = parent.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(60, 20)), QColor(10, 20, 30));
}

TEST(StyledLabelPaint, RaisedTextDrawsTheSecondPassOffset)
{
    CStyledLabel label(QStringLiteral("I"));
    label.resize(60, 40);
    label.SetBkColor(RGB(0, 0, 0))
        .SetTextColor(RGB(255, 0, 0))
        .Set3DTextColor(RGB(0, 0, 255))
        .SetFontSize(24);
    label.SetStaticStyle(CStyledLabel::SS_CENTERIMAGE);
    label.Set3DText(true, true);
    const QImage image = Grab(label);
    // On black, the red and blue channels separate the two passes: the first draws in the text
    // colour, red, and the second in the 3D colour, blue. The second covers most of the first,
    // hence the much lower demand on red.
    int red = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            red += qRed(image.pixel(x, y)) > 150;
            blue += qBlue(image.pixel(x, y)) > 150;
        }
    EXPECT_GT(blue, 10);
    EXPECT_GT(red, 0) << "the first pass shows at the edge the offset uncovers";
}

namespace {

// The bounding box of the label's text pixels (dark on white).
QRect InkBox(CStyledLabel& label)
{
    const QImage image = Grab(label);
    // Starts as a null rectangle, which |= replaces with the first dark pixel. A label without any
    // ink returns it still null.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(StyledLabelPaint, CentreImageCentresOneLineBothWaysAndBrokenTextAcrossOnly)
{
    CStyledLabel label(QStringLiteral("X"));
    label.resize(120, 80);
    label.SetBkColor(RGB(255, 255, 255)).SetTextColor(RGB(0, 0, 0)).SetFontSize(12);
    label.SetStaticStyle(CStyledLabel::SS_CENTERIMAGE);
    const QRect single = InkBox(label);
    // The label is 120 by 80, so its centre is (60, 40). The 3 pixels of slack allow for the
    // glyph's shape and for rounding.
    EXPECT_NEAR(single.center().x(), 60, 3);
    EXPECT_NEAR(single.center().y(), 40, 3);

    label.SetText(QStringLiteral("X\nX"));
    const QRect broken = InkBox(label);
    EXPECT_NEAR(broken.center().x(), 60, 3);
    EXPECT_LT(broken.top(), 10) << "a text with a line break starts at the top";
}

TEST(StyledLabelPaint, RotatedTextTurnsAboutTheCentre)
{
    CStyledLabel label(QStringLiteral("WWWWWW"));
    label.resize(120, 120);
    label.SetBkColor(RGB(255, 255, 255)).SetTextColor(RGB(0, 0, 0)).SetFontSize(12);
    const QRect flat = InkBox(label);
    EXPECT_GT(flat.width(), flat.height());
    label.SetRotation(90, true);
    const QRect turned = InkBox(label);
    EXPECT_GT(turned.height(), turned.width());
    // The centre is at y = 60, and 2 pixels of slack are allowed. Text turned the other way would
    // run down past that limit.
    EXPECT_LE(turned.bottom(), 62) << "turned anticlockwise, the text runs up from the centre";
}
