/*
 * Checks fonts, string layout and string drawing with real glyphs. Draw paints black text on a
 * white bitmap and hands back the box of its ink, while LaidOut runs the layout alone and returns
 * the lines of text. Ink positions are tested with tolerances or bounds, since glyph edges need
 * not fall on exact pixels. Font sizes and line breaks are tested without looking at pixels.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontFamily.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SolidBrush.h"
#include "platform/graphics/StringFormat.h"
#include "platform/graphics/StringLayout.h"

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Gdiplus;

namespace {

const QString kSans = QStringLiteral("DejaVu Sans");

// The bounding box of the pixels that are not white.
QRect Ink(const Bitmap& b)
{
    // Starts empty, so the first inked pixel becomes the box itself; the mask below ignores alpha.
    QRect box;
    const QImage& image = b.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
}

// The bitmap is cleared to opaque white first, because Ink takes whatever is not white for text.
QRect Draw(const QString& text, const RectF& rect, const StringFormat& format, float points = 12, int w = 200,
           int h = 100)
{
    Bitmap b(w, h, PixelFormat32bppARGB);
    Graphics g(&b);
    g.Clear(Color(0xFFFFFFFF));
    const Font font(kSans, points);
    SolidBrush ink{Color(0xFF000000)};
    EXPECT_EQ(g.DrawString(text, &font, rect, &format, &ink), Ok);
    return Ink(b);
}

StringFormat Aligned(StringAlignment along, StringAlignment across)
{
    StringFormat f;
    f.SetAlignment(along);
    f.SetLineAlignment(across);
    return f;
}

// Nothing is drawn, so a 10 x 10 bitmap will do: it only gives the font and the layout a device to
// work with, while rect sets the room.
QStringList LaidOut(const QString& text, const RectF& rect, const StringFormat& format)
{
    Bitmap b(10, 10);
    Graphics g(&b);
    const Font font(kSans, 12);
    QImage* device = &b.MutableImage();
    return StringLayout(text, font.ToQFont(g.GetDpiY(), device), device, rect, format).Lines();
}

} // namespace

TEST(TextFont, MissingFaceFallsBackToSansSerif)
{
    const FontFamily missing(QStringLiteral("No Such Face At All"));
    EXPECT_EQ(missing.GetLastStatus(), FontFamilyNotFound);
    // A family that was not found can still make a font, which then takes the generic sans serif
    // face.
    const Font font(&missing, 12);
    EXPECT_EQ(font.GetLastStatus(), Ok);
    EXPECT_EQ(font.GetFamilyName(), FontFamily::GenericSansSerif().GetFamilyName());
    EXPECT_FALSE(font.GetFamilyName().isEmpty());
    EXPECT_EQ(Font(kSans, 12).GetFamilyName(), kSans);
}

TEST(TextFont, FromLogFontTakesStyleBitsOnlyFromTheirExactValues)
{
    LogFont lf;
    lf.lfFaceName = kSans;
    lf.lfHeight = 18;
    // Only weight 700 counts as bold, not 600 or 800, and the value 1 sets a style flag while 2
    // leaves it off.
    for (const auto& [weight, italic, underline, strike, style] :
         {std::tuple{700, 1, 0, 0, FontStyleBold | FontStyleItalic},
          {600, 0, 0, 0, 0},
          {800, 0, 1, 1, FontStyleUnderline | FontStyleStrikeout},
          {400, 2, 2, 2, 0}}) {
        lf.lfWeight = weight;
        lf.lfItalic = std::uint8_t(italic);
        lf.lfUnderline = std::uint8_t(underline);
        lf.lfStrikeOut = std::uint8_t(strike);
        const Font font = Font::FromLogFont(lf);
        EXPECT_EQ(font.GetStyle(), style) << weight;
        EXPECT_EQ(font.GetSize(), 18);
        EXPECT_EQ(font.GetUnit(), UnitPoint);
    }
}

TEST(TextFont, APointIs100Over72WorldUnitsWhateverTheResolution)
{
    const Font font(kSans, 18);
    // Points times resolution over 72: 18 * 96 / 72 = 24 and 18 * 100 / 72 = 25.
    EXPECT_FLOAT_EQ(font.EmSizeInWorldUnits(96), 24);
    EXPECT_FLOAT_EQ(font.EmSizeInWorldUnits(100), 25);
    // A capital H of a 25-unit em is about 0.73 em high, on a bitmap of any
    // resolution and under any base scale.
    const QRect h = Draw(QStringLiteral("H"), RectF(0, 0, 200, 100), StringFormat(), 18);
    EXPECT_NEAR(h.height(), 18.3, 1.2);
    for (const float dpi : {72.0f, 300.0f}) {
        Bitmap b(200, 100, PixelFormat32bppARGB);
        b.SetResolution(dpi, dpi);
        Graphics g(&b);
        g.Clear(Color(0xFFFFFFFF));
        // The base scale doubles the drawn height, while the resolution of 72 or 300 set above
        // changes nothing: GetDpiY stays at 100.
        g.SetBaseTransform(QTransform::fromScale(2, 2));
        EXPECT_EQ(g.GetDpiY(), 100.0f);
        const Font big(kSans, 18);
        SolidBrush ink{Color(0xFF000000)};
        g.DrawString(QStringLiteral("H"), &big, RectF(0, 0, 100, 50), nullptr, &ink);
        EXPECT_NEAR(Ink(b).height(), 2 * 18.3, 2.4) << dpi;
    }
}

TEST(TextLayout, AlignsAlongAndAcrossTheLines)
{
    const RectF rect(0, 0, 200, 100);
    const QString text = QStringLiteral("MMM");
    const QRect nearNear = Draw(text, rect, Aligned(StringAlignmentNear, StringAlignmentNear));
    const QRect centre = Draw(text, rect, Aligned(StringAlignmentCenter, StringAlignmentCenter));
    const QRect farFar = Draw(text, rect, Aligned(StringAlignmentFar, StringAlignmentFar));
    EXPECT_LT(nearNear.left(), 4);
    EXPECT_LT(nearNear.top(), 8);
    EXPECT_NEAR(centre.center().x(), 100, 3);
    EXPECT_NEAR(centre.center().y(), 50, 4);
    EXPECT_GT(farFar.right(), 194);
    EXPECT_GT(farFar.bottom(), 90);
    // Alignment moves the text without altering the extent of its ink.
    EXPECT_EQ(nearNear.size(), farFar.size());
}

TEST(TextLayout, WrapsAtTheWidthUnlessNoWrap)
{
    const QString text = QStringLiteral("one two three four five six seven");
    // A height of 0 sets no limit here: all the wrapped lines are kept.
    const RectF narrow(0, 0, 80, 0);
    const QStringList wrapped = LaidOut(text, narrow, StringFormat());
    EXPECT_GT(wrapped.size(), 2);
    // Each break takes the place of exactly one space, so joining with spaces restores the text.
    EXPECT_EQ(wrapped.join(u' '), text);
    EXPECT_EQ(LaidOut(text, narrow, StringFormat(StringFormatFlagsNoWrap)).size(), 1);
    EXPECT_EQ(LaidOut(QStringLiteral("a\nb\r\nc"), RectF(0, 0, 200, 0), StringFormat()),
              QStringList({"a", "b", "c"}));
}

TEST(TextLayout, TrimsTheLastVisibleLineWithAnEllipsis)
{
    const QString text =
        QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi");
    // Room for two and a half lines of 12 points (16.7 units, lines about 19.4 apart).
    const RectF room(0, 0, 90, 46);
    StringFormat path;
    path.SetTrimming(StringTrimmingEllipsisPath);
    const QStringList middle = LaidOut(text, room, path);
    // 46 / 19.4 is about 2.4: without the line limit flag the partly visible third line counts.
    // The path ellipsis sits inside that line and keeps the end of the whole text, xi.
    ASSERT_EQ(middle.size(), 3);
    EXPECT_TRUE(middle[2].contains(QChar(0x2026)));
    EXPECT_FALSE(middle[2].endsWith(QChar(0x2026)));
    EXPECT_TRUE(middle[2].endsWith(QStringLiteral("xi")));

    StringFormat end(StringFormatFlagsLineLimit);
    end.SetTrimming(StringTrimmingEllipsisCharacter);
    const QStringList cut = LaidOut(text, room, end);
    // With the line limit flag only whole lines stay, so the second is now the last and ends in
    // the ellipsis.
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(cut[1].endsWith(QChar(0x2026)));

    StringFormat none;
    none.SetTrimming(StringTrimmingNone);
    // Without trimming the lines past the room are kept as well.
    EXPECT_GT(LaidOut(text, room, none).size(), 3);

    // A block far taller than an int counts lines keeps them all.
    EXPECT_EQ(LaidOut(text, RectF(0, 0, 90, 3e38f), path), LaidOut(text, room, none));
}

TEST(TextLayout, ClipsToTheRectangleUnlessNoClip)
{
    const RectF small(20, 20, 30, 10);
    const QString text = QStringLiteral("Wide text that runs over");
    StringFormat noWrap(StringFormatFlagsNoWrap);
    // The rectangle's last column is 20 + 30 - 1 = 49 and its last row 20 + 10 - 1 = 29.
    const QRect clipped = Draw(text, small, noWrap, 14);
    EXPECT_GE(clipped.left(), 20);
    EXPECT_LE(clipped.right(), 49);
    EXPECT_LE(clipped.bottom(), 29);
    const QRect free = Draw(text, small, StringFormat(StringFormatFlagsNoWrap | StringFormatFlagsNoClip), 14);
    EXPECT_GT(free.right(), 60);
}

TEST(TextLayout, VerticalTextRunsDownFromTheRightEdge)
{
    const QRect ink = Draw(QStringLiteral("HHHHHH"), RectF(0, 0, 200, 100),
                           StringFormat(StringFormatFlagsDirectionVertical), 12, 200, 100);
    // Six letters running down make the ink far taller than wide, and the first line begins at the
    // right edge.
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_GT(ink.right(), 180);
    EXPECT_LT(ink.top(), 6);
}

TEST(TextLayout, MeasureGivesTheBoxTheLinesTake)
{
    Bitmap b(10, 10);
    Graphics g(&b);
    const Font font(kSans, 12);
    RectF nearBox, centreBox;
    const RectF rect(10, 20, 200, 100);
    ASSERT_EQ(g.MeasureString(QStringLiteral("MMM"), &font, rect, nullptr, &nearBox), Ok);
    const StringFormat centre = Aligned(StringAlignmentCenter, StringAlignmentCenter);
    ASSERT_EQ(g.MeasureString(QStringLiteral("MMM"), &font, rect, &centre, &centreBox), Ok);
    EXPECT_FLOAT_EQ(nearBox.X, 10);
    EXPECT_FLOAT_EQ(nearBox.Y, 20);
    EXPECT_GT(nearBox.Width, 20);
    EXPECT_LT(nearBox.Width, 60);
    // Middle of the rectangle: 10 + 200 / 2 = 110 across and 20 + 100 / 2 = 70 down.
    EXPECT_NEAR(centreBox.X + centreBox.Width / 2, 110, 0.5);
    EXPECT_NEAR(centreBox.Y + centreBox.Height / 2, 70, 0.5);
    EXPECT_FLOAT_EQ(centreBox.Width, nearBox.Width);
    RectF twoLines;
    g.MeasureString(QStringLiteral("MMM\nM"), &font, rect, nullptr, &twoLines);
    EXPECT_NEAR(twoLines.Height, 2 * nearBox.Height, 0.01);
}
