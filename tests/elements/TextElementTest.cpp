/*
 * Checks how a text element is constructed, drawn and cloned. MakeText puts a string into an
 * element over kBox, a test changes a few of its fields, and Render turns it into an image.
 * InkBounds and InkCount then reduce that image to a rectangle or a number, so the drawing tests
 * judge where the ink lands and how much there is. Several of them compare two renderings, such as
 * plain against italic, instead of relying on exact glyph shapes.
 */
#include "ElementTestSupport.h"

#include "elements/TextElement.h"

#include <gtest/gtest.h>

using namespace ElementTest;

namespace {

const CRect kBox(50, 50, 450, 350);

// Sets only the corners and the text and leaves the rest to the constructor, so a test's own
// assignments are its only departures from the defaults.
std::unique_ptr<CTextElement> MakeText(const QString& text)
{
    auto e = std::make_unique<CTextElement>(kBox.TopLeft(), kBox.BottomRight());
    e->m_strText = text;
    return e;
}

TEST(TextElement, ConstructorDefaults)
{
    // The corners are given in reverse order on purpose: the rectangle must come out normalised,
    // with left 10 below right 90 and top 20 below bottom 80.
    CTextElement e(CPoint(90, 80), CPoint(10, 20));
    EXPECT_EQ(e.m_nKind, KIND_TEXT);
    EXPECT_EQ(e.m_rect, CRect(10, 20, 90, 80));
    EXPECT_EQ(e.m_nHAlign, 0);
    EXPECT_EQ(e.m_nVAlign, 0);
    EXPECT_EQ(e.m_bVertical, 0);
    EXPECT_EQ(e.m_textColor, 0xFF000000u);
    EXPECT_TRUE(e.m_strText.isEmpty());
    // An assertion, not an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(e.m_font.has_value());
    EXPECT_EQ(e.m_font->lfHeight, 18);
    EXPECT_EQ(e.m_font->lfWeight, 400);
    EXPECT_EQ(e.m_font->lfPitchAndFamily, 32);
    EXPECT_FALSE(e.m_font->lfFaceName.isEmpty());
    CTextElement loaded;
    EXPECT_TRUE(loaded.m_font.has_value());
}

struct AlignCase {
    int hAlign, vAlign;
};

TEST(TextElement, AlignmentsByWhereTheInkLands)
{
    const std::vector<AlignCase> cases = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1},
                                          {2, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 3}};
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hAlign) + "," + std::to_string(c.vAlign));
        auto e = MakeText(QStringLiteral("Wide Angle"));
        e->m_nHAlign = c.hAlign;
        e->m_nVAlign = c.vAlign;
        const QRect ink = InkBounds(Render(*e));
        // Stops the whole test, as the bounds of a picture without ink say nothing about
        // alignment.
        ASSERT_FALSE(ink.isEmpty());
        // 3 behaves as near on both axes.
        const int h = c.hAlign == 3 ? 0 : c.hAlign;
        const int v = c.vAlign == 3 ? 0 : c.vAlign;
        // Left plus width is the exclusive right edge, which is comparable with kBox.right;
        // QRect::right() would be one pixel less.
        const double inkCx = ink.left() + ink.width() / 2.0;
        const double inkCy = ink.top() + ink.height() / 2.0;
        // Ink does not fill the line box, since glyphs have bearings and space above the capitals,
        // so it can only come near an edge. 12 pixels is half an em at the default 18 points.
        constexpr int kSlack = 12;
        switch (h) {
        case 0:
            EXPECT_NEAR(ink.left(), kBox.left, kSlack);
            break;
        case 1:
            // The middle of the box: (50 + 450) / 2 across, and likewise (50 + 350) / 2 = 200
            // down.
            EXPECT_NEAR(inkCx, 250, kSlack);
            break;
        case 2:
            EXPECT_NEAR(ink.left() + ink.width(), kBox.right, kSlack);
            break;
        }
        switch (v) {
        case 0:
            EXPECT_NEAR(ink.top(), kBox.top, kSlack);
            break;
        case 1:
            EXPECT_NEAR(inkCy, 200, kSlack);
            break;
        case 2:
            EXPECT_NEAR(ink.top() + ink.height(), kBox.bottom, kSlack);
            break;
        }
    }
}

TEST(TextElement, HeightIsInPointsAndOnlyWeight700IsBold)
{
    auto measure = [](int height, int weight) {
        auto e = MakeText(QStringLiteral("HHHH"));
        e->m_font->lfHeight = height;
        e->m_font->lfWeight = weight;
        const QImage image = Render(*e);
        return std::pair{InkBounds(image), InkCount(image, image.rect())};
    };
    // 18 points at 96 dots per inch: 24 pixels to the em, a capital H about 17 high.
    const auto [regular, regularInk] = measure(18, 400);
    EXPECT_NEAR(regular.height(), 17, 3);
    // 36 points give a 48 pixel em, twice the regular one, so the measured height serves as the
    // yardstick.
    EXPECT_NEAR(measure(36, 400).first.height(), 2 * regular.height(), 3);
    // Exact equality on both sides of 700 shows that the weight is compared with that one value
    // and is not a threshold.
    EXPECT_EQ(measure(18, 600).second, regularInk);
    EXPECT_EQ(measure(18, 800).second, regularInk);
    EXPECT_GT(measure(18, 700).second, regularInk * 5 / 4);
}

TEST(TextElement, ItalicUnderlineAndStrikeOutOnlyForOne)
{
    // The letter l has no descender and is narrow and upright, so an underline must extend the
    // bounds downwards and a slant must widen them. A strike-out stays within the bounds and shows
    // only in the ink count.
    auto ink = [](auto set) {
        auto e = MakeText(QStringLiteral("lllll"));
        set(*e->m_font);
        const QImage image = Render(*e);
        return std::pair{InkBounds(image), InkCount(image, image.rect())};
    };
    const auto [plainBounds, plainInk] = ink([](LogFont&) {});
    EXPECT_GT(ink([](LogFont& lf) { lf.lfUnderline = 1; }).first.height(), plainBounds.height());
    EXPECT_GT(ink([](LogFont& lf) { lf.lfStrikeOut = 1; }).second, plainInk);
    EXPECT_GT(ink([](LogFont& lf) { lf.lfItalic = 1; }).first.width(), plainBounds.width());
    EXPECT_EQ(ink([](LogFont& lf) {
                  lf.lfUnderline = 2;
                  lf.lfStrikeOut = 2;
              }).second,
              plainInk);
}

TEST(TextElement, VerticalWritingRunsDown)
{
    auto e = MakeText(QStringLiteral("Vertical"));
    const QRect across = InkBounds(Render(*e));
    e->m_bVertical = 1;
    const QRect down = InkBounds(Render(*e));
    EXPECT_GT(across.width(), across.height());
    EXPECT_GT(down.height(), down.width());
}

TEST(TextElement, ClippedToTheRectangleWithAnEllipsis)
{
    CTextElement e(CPoint(100, 100), CPoint(220, 140));
    e.m_strText =
        QStringLiteral("A long greeting that cannot fit into so small a box at all, not even nearly");
    // The canvas is larger than the 120 x 40 box, so text running past the right or bottom edge
    // would show up as ink outside it.
    const QImage image = Render(e, 400, 300);
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 100);
    EXPECT_GE(ink.top(), 100);
    EXPECT_LE(ink.left() + ink.width(), 220);
    EXPECT_LE(ink.top() + ink.height(), 140);
}

TEST(TextElement, ShadowTextOnlyForFlagOne)
{
    for (int flag : {0, 1, 2, -1}) {
        SCOPED_TRACE(flag);
        auto e = MakeText(QStringLiteral("Shadow"));
        e->m_bShadow = flag;
        e->m_nShadowDX = 0;
        // Moves the shadow 150 pixels down from text that starts near y = 50, so the strip from y
        // = 190 to 249 can hold ink of the shadow alone.
        e->m_nShadowDY = 150;
        const QImage image = Render(*e);
        EXPECT_EQ(InkCount(image, QRect(50, 190, 400, 60)) > 0, flag == 1);
    }
}

TEST(TextElement, NothingDrawnForAnEmptyTextOrAHeightOfZeroOrBelow)
{
    for (int height : {0, -12}) {
        auto e = MakeText(QStringLiteral("Nothing"));
        e->m_font->lfHeight = height;
        e->m_nOpacity = 100;
        // Kept for comparison after drawing: an element that draws nothing must still leave its
        // colour as it was.
        const ARGB colour = e->m_textColor;
        const QImage image = Render(*e);
        EXPECT_EQ(InkCount(image, image.rect()), 0);
        EXPECT_EQ(e->m_textColor, colour);
    }
    auto empty = MakeText(QString());
    EXPECT_EQ(InkCount(Render(*empty), QRect(0, 0, 500, 400)), 0);
}

TEST(TextElement, AMissingFaceFallsBackToSansSerif)
{
    auto e = MakeText(QStringLiteral("Fallback"));
    e->m_font->lfFaceName = QStringLiteral("No Such Face At All");
    EXPECT_GT(InkCount(Render(*e), QRect(0, 0, 500, 400)), 100);
}

TEST(TextElement, TurnedAQuarterTheLineStandsUp)
{
    auto e = MakeText(QStringLiteral("Turning text"));
    // Centred on both axes, the text keeps its middle at (250, 200) when turned, so the checks
    // below can tell a turn about the centre from one about a corner.
    e->m_nHAlign = 1;
    e->m_nVAlign = 1;
    e->m_nAngle = 90;
    const QRect ink = InkBounds(Render(*e));
    EXPECT_GT(ink.height(), ink.width());
    EXPECT_NEAR(ink.left() + ink.width() / 2.0, 250, 12);
    EXPECT_NEAR(ink.top() + ink.height() / 2.0, 200, 12);
}

TEST(TextElement, CloneCarriesTheTextAndItsOwnFont)
{
    auto e = MakeText(QStringLiteral("Copy me"));
    // The values set here differ from the constructor's defaults, so a field that Clone forgot
    // would show.
    e->m_nHAlign = 2;
    e->m_nVAlign = 1;
    e->m_bVertical = 1;
    e->m_textColor = 0xFF336699;
    e->m_font->lfFaceName = QStringLiteral("DejaVu Serif");
    e->m_font->lfHeight = 30;
    e->m_font->lfItalic = 1;
    const auto copy = e->Clone();
    ASSERT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CTextElement));
    EXPECT_EQ(copy->m_strText, QStringLiteral("Copy me"));
    EXPECT_EQ(copy->m_nHAlign, 2);
    EXPECT_EQ(copy->m_nVAlign, 1);
    EXPECT_EQ(copy->m_bVertical, 1);
    EXPECT_EQ(copy->m_textColor, 0xFF336699u);
    ASSERT_TRUE(copy->m_font.has_value());
    EXPECT_EQ(*copy->m_font, *e->m_font);
    // Changes the original after the copy is made; a font shared between the two would turn the
    // copy's 30 into 10.
    e->m_font->lfHeight = 10;
    EXPECT_EQ(copy->m_font->lfHeight, 30);
}

} // namespace
