/*
 * Checks how the panels of a card are laid out on sheet pictures and how those pictures are saved.
 * A table states the picture size and panel places for each layout in terms of the card's sides;
 * the parameterised test builds a marked card per row, fills in the real sides and probes the
 * composed pictures. Further tests cover clipping, file naming, consent before overwriting, the
 * pixel limit and failed writes. The file tests share a temporary folder and a scripted prompt
 * that counts the messages.
 */
#include "OutputCards.h"

#include "document/CardSizeLimit.h"
#include "elements/RectElement.h"
#include "output/SheetPictures.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace OutputTest;

namespace {

// Places written with the card's sides: W and H stand for w and h.
constexpr int W = -1;
constexpr int H = -2;

int Resolve(int v, int w, int h)
{
    return v == W ? w : v == H ? h : v;
}

std::vector<Place> Resolved(const std::vector<Place>& places, int w, int h)
{
    std::vector<Place> out;
    for (Place p : places) {
        p.x = Resolve(p.x, w, h);
        p.y = Resolve(p.y, w, h);
        out.push_back(p);
    }
    return out;
}

// The sheet pictures as they are to come out: the size and, per picture,
// the panel places and turns in the picture's units before scaling.
struct Expected {
    int layout;
    // Layout 0 has 2, 0, 0, 2, which is 2w x 2h. Layout 6 has 0, 2, 2, 0, which is 2h x 2w,
    // because its cards lie on their side.
    int widthInW, widthInH, heightInW, heightInH; // size = (a w + b h) x (c w + d h)
    std::vector<std::vector<Place>> pictures;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing parameter in
// place of the raw bytes.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << "layout " << e.layout;
}

const std::vector<Expected>& Table()
{
    using enum Turn;
    // The outer braces of a row hold its pictures, the inner ones the panels of one picture.
    // Layouts 5 and 6 list each panel twice, one above the other, since the sheet carries two
    // copies of the card. The table is built on the first call, so it is ready when the suite is
    // registered during static initialisation.
    static const std::vector<Expected> table = {
        {0, 2, 0, 0, 2, {{{1, W, H, None}, {2, W, 0, Half}, {3, 0, 0, Half}, {4, 0, H, None}}}},
        {1, 2, 0, 0, 2, {{{1, 0, 0, Half}, {2, W, 0, None}, {3, W, H, None}, {4, 0, H, None}}}},
        {2, 2, 0, 0, 1, {{{4, 0, 0, None}, {1, W, 0, None}}, {{2, 0, 0, None}, {3, W, 0, None}}}},
        {3, 1, 0, 0, 2, {{{4, 0, 0, Half}, {1, 0, H, None}}, {{2, 0, 0, None}, {3, 0, H, None}}}},
        {4, 1, 0, 0, 1, {{{1, 0, 0, None}}, {{2, 0, 0, None}}}},
        {5,
         2,
         0,
         0,
         2,
         {{{4, 0, 0, None}, {4, 0, H, None}, {1, W, 0, None}, {1, W, H, None}},
          {{2, 0, 0, None}, {2, 0, H, None}, {3, W, 0, None}, {3, W, H, None}}}},
        // Turned as the printed sheet: panel 4 clockwise, the others counter-clockwise.
        {6,
         0,
         2,
         2,
         0,
         {{{4, 0, 0, Clockwise},
           {4, 0, W, Clockwise},
           {1, H, 0, CounterClockwise},
           {1, H, W, CounterClockwise}},
          {{2, 0, 0, CounterClockwise},
           {2, 0, W, CounterClockwise},
           {3, H, 0, CounterClockwise},
           {3, H, W, CounterClockwise}}}},
    };
    return table;
}

class SheetPictureLayout : public ::testing::TestWithParam<Expected> {};

TEST_P(SheetPictureLayout, SizesPanelsAndMarkersAtScale2)
{
    const Expected& e = GetParam();
    const auto doc = MarkedCard(e.layout);
    const int w = doc->m_nCardWidth;
    const int h = doc->m_nCardHeight;
    const CSheetPictures sheets(*doc, 2.0f);
    // Must stop the test on a mismatch, because the loop uses the picture number as an index into
    // the expected list.
    ASSERT_EQ(sheets.Count(), int(e.pictures.size()));
    // Pictures are numbered from 1, the table's vector from 0.
    for (int n = 1; n <= sheets.Count(); ++n) {
        SCOPED_TRACE(testing::Message() << "picture " << n);
        const auto picture = sheets.Compose(n);
        EXPECT_EQ(picture->GetPixelFormat(), Gdiplus::PixelFormat24bppRGB);
        EXPECT_EQ(int(picture->GetWidth()), 2 * (e.widthInW * w + e.widthInH * h));
        EXPECT_EQ(int(picture->GetHeight()), 2 * (e.heightInW * w + e.heightInH * h));
        ExpectPlaces(picture->Image(), Resolved(e.pictures[std::size_t(n - 1)], w, h), w, h, 2.0);
    }
}

// Test names have to be unique and made of letters, digits or underscores, hence the layout number
// after a word.
INSTANTIATE_TEST_SUITE_P(EveryLayout, SheetPictureLayout, ::testing::ValuesIn(Table()),
                         [](const auto& info) { return "Layout" + std::to_string(info.param.layout); });

TEST(SheetPictures, LetterQuarterFoldAtScale2Is1700By2200)
{
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    const auto picture = CSheetPictures(*doc, 2.0f).Compose(1);
    // Written out as plain numbers, so this check does not depend on the card size used by the
    // table test: 850 x 1100 units times 2.
    EXPECT_EQ(picture->GetWidth(), 1700u);
    EXPECT_EQ(picture->GetHeight(), 2200u);
}

TEST(SheetPictures, PanelIsCutAtItsCellAndItsEdge)
{
    // A bar on panel 3 (top left, upside down) reaching far beyond the card.
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    // In canvas coordinates, with the margin of 50 still included: the bar covers card y 250 to
    // 290 and runs from 50 units left of the card to far past its right edge at 425.
    auto bar = std::make_unique<CRectElement>(CPoint(0, 300), CPoint(1000, 340));
    bar->m_nPanel = 3;
    bar->m_nLineWidth = 0;
    bar->m_fillColor1 = 0xFFFF00FFu;
    doc->m_elements.push_back(std::move(bar));
    const QImage sheet = CSheetPictures(*doc, 1.0f).Compose(1)->Image();
    // Card y 250-290 turned upside down: sheet y 550 - 290 .. 550 - 250.
    EXPECT_TRUE(Near(sheet.pixel(200, 280), 0xFFFF00FFu));
    // The same height in the cell to the right: panel 2 must show no trace of the bar.
    EXPECT_TRUE(Near(sheet.pixel(600, 280), PanelColor(2)));
    // Sheet y 830 is 280 within the lower left cell, so panel 4 is also free of it.
    EXPECT_TRUE(Near(sheet.pixel(200, 830), PanelColor(4)));

    // A single panel's picture is not turned, so the bar stays at y 250 to 290. Columns 0 and 424
    // are the first and last, which shows that it reaches both edges.
    const QImage panel = CSheetPictures::PanelPicture(*doc, 3, 1.0f)->Image();
    EXPECT_EQ(panel.size(), QSize(425, 550));
    EXPECT_TRUE(Near(panel.pixel(0, 270), 0xFFFF00FFu));
    EXPECT_TRUE(Near(panel.pixel(424, 270), 0xFFFF00FFu));
    EXPECT_TRUE(Near(panel.pixel(200, 400), PanelColor(3)));
}

class SheetFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
};

TEST_F(SheetFiles, HalfFoldToCardPngWritesCard1AndCard2)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("out")));
    const auto doc = MarkedCard(LAYOUT_HALF_FOLD_SIDE);
    EXPECT_TRUE(
        CSheetPictures::SaveFoldedSheetImages(*doc, Path(QStringLiteral("out/card.png")), 1.0f, true));
    const QImage first(Path(QStringLiteral("out/card1.png")));
    const QImage second(Path(QStringLiteral("out/card2.png")));
    EXPECT_EQ(first.size(), QSize(1100, 850));
    EXPECT_EQ(second.size(), QSize(1100, 850));
    // The card is 550 x 850 here, so (275, 425) is the centre of the left cell and (825, 425) that
    // of the right one.
    EXPECT_TRUE(Near(first.pixel(275, 425), PanelColor(4)));
    EXPECT_TRUE(Near(second.pixel(825, 425), PanelColor(3)));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("out/card.png"))));
    // Success is silent at this level.
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

TEST_F(SheetFiles, DottedFolderKeepsTheFilesInside)
{
    // The dot in the folder's name must not be taken for the start of the file's extension when
    // the sheet number is put in.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("my.cards")));
    const auto doc = MarkedCard(LAYOUT_FLAT);
    EXPECT_TRUE(
        CSheetPictures::SaveFoldedSheetImages(*doc, Path(QStringLiteral("my.cards/card.png")), 0.5f, false));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("my.cards/card1.png"))));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("my.cards/card2.png"))));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(SheetFiles, QuarterFoldUserFileKeepsItsNameTemporaryFileIsNumbered)
{
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_WIDE);
    // The last argument marks a file chosen by the user: its name is kept and overwriting needs
    // consent. With false the name gets a number, temp.png becoming temp1.png, and an existing
    // file is replaced without a question.
    EXPECT_TRUE(
        CSheetPictures::SaveQuarterFoldSheetImage(*doc, Path(QStringLiteral("sheet.jpg")), 0.5f, true));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("sheet.jpg"))));
    EXPECT_TRUE(
        CSheetPictures::SaveQuarterFoldSheetImage(*doc, Path(QStringLiteral("temp.png")), 0.5f, false));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("temp1.png"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("temp.png"))));
    // The user's existing file is replaced only with the user's consent; a temporary one always.
    m_prompt.Answer(IDNO);
    EXPECT_FALSE(
        CSheetPictures::SaveQuarterFoldSheetImage(*doc, Path(QStringLiteral("sheet.jpg")), 0.5f, true));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(
        CSheetPictures::SaveQuarterFoldSheetImage(*doc, Path(QStringLiteral("temp.png")), 0.5f, false));
    // Still the one question from before, so the second temporary write asked nothing.
    EXPECT_EQ(m_prompt.Messages().size(), 1);
}

TEST_F(SheetFiles, DeclinedFirstSheetStillWritesTheSecond)
{
    const auto doc = MarkedCard(LAYOUT_HALF_FOLD_TOP);
    QFile existing(Path(QStringLiteral("card1.png")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    m_prompt.Answer(IDNO);
    // The result is false as soon as one sheet was not written, even though the other one was.
    EXPECT_FALSE(CSheetPictures::SaveFoldedSheetImages(*doc, Path(QStringLiteral("card.png")), 0.5f, true));
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("card1.png"))).size(), 4);
    EXPECT_EQ(QImage(Path(QStringLiteral("card2.png"))).size(), QSize(425, 550));
}

// The sheet of the largest card at 400 pixels per inch would be 40,000
// pixels a side: refused before anything is allocated, and reported.
TEST_F(SheetFiles, PicturesAboveThePixelCapAreReportedNotMade)
{
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    doc->SetCardSize(MAX_CARD_SIDE, MAX_CARD_SIDE);
    // Compose still returns a bitmap object, but the image inside it is null, so callers have to
    // test the image.
    EXPECT_TRUE(CSheetPictures(*doc, 4.0f).Compose(1)->Image().isNull());
    // A single panel has half the sheet's side and is still above the limit.
    EXPECT_TRUE(CSheetPictures::PanelPicture(*doc, 1, 4.0f)->Image().isNull());
    EXPECT_FALSE(
        CSheetPictures::SaveQuarterFoldSheetImage(*doc, Path(QStringLiteral("sheet.png")), 4.0f, true));
    EXPECT_EQ(m_prompt.Messages().size(), 1);
    // The refusal leaves no file behind, not even an empty one.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(SheetFiles, FailedWriteIsReportedNotSuccess)
{
    // The folder named below does not exist and is not created, so both sheets fail.
    const auto doc = MarkedCard(LAYOUT_TWO_UP_TALL);
    EXPECT_FALSE(
        CSheetPictures::SaveFoldedSheetImages(*doc, Path(QStringLiteral("missing/card.png")), 0.25f, true));
    // One message per sheet: the first failure does not keep the second sheet from being tried.
    EXPECT_EQ(m_prompt.Messages().size(), 2);
}

} // namespace
