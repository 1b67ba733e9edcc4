/*
 * Saves whole-card pictures and per-panel image files into a temporary folder, reads them back and
 * checks their size, names and contents. Cards come from MarkedCard, whose panels each have their
 * own colour and a marker at a known spot, so two pixels tell which panel was drawn and where.
 * Questions and error messages go to a CScriptedPrompt, whose count shows whether the user would
 * have been disturbed.
 */
#include "OutputCards.h"

#include "output/CardPictures.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace OutputTest;

namespace {

struct Arrangement {
    int arrangement;
    QSize size;
    // Top-left corner of panels 1-4; (-1, -1) for a panel left out.
    std::array<QPoint, 4> places;
};

// Lies outside any picture, so it cannot be mistaken for a real corner.
constexpr QPoint kOut{-1, -1};

// GoogleTest finds this by its name and argument and prints it for a failed case; without it the
// struct would be shown as raw bytes.
void PrintTo(const Arrangement& a, std::ostream* os)
{
    *os << "arrangement " << a.arrangement;
}

// Each case gets its own folder, removed again when the fixture ends.
class CardPicture : public ::testing::TestWithParam<Arrangement> {
protected:
    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
};

TEST_P(CardPicture, SizeAndPanelPlacesFor425By550AtScale1)
{
    const Arrangement& a = GetParam();
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    // Only the current-panel arrangement may follow this; the others must come out the same
    // whichever panel is being edited.
    doc->m_nCurrentPanel = 3;
    const QString path = m_dir.filePath(QStringLiteral("card.png"));
    ASSERT_TRUE(CCardPictures::SaveCardPicture(*doc, path, 1.0f, a.arrangement));
    const QImage picture(path);
    ASSERT_EQ(picture.size(), a.size);
    for (int panel = 1; panel <= 4; ++panel) {
        const QPoint corner = a.places[std::size_t(panel - 1)];
        if (corner == kOut) continue;
        SCOPED_TRACE(testing::Message() << "panel " << panel);
        // The colour names the panel and the marker shows that it is neither shifted nor turned.
        // For panel 4 in the grid the first point is (425 + 212, 550 + 400) = (637, 950).
        EXPECT_TRUE(Near(picture.pixel(corner + QPoint(212, 400)), PanelColor(panel)));
        EXPECT_TRUE(Near(picture.pixel(corner + kMarkerCentre.toPoint()), kMarkerColor));
    }
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

// Going by columns swaps the places of panels 2 and 3 against the plain grid. The last case, 42,
// is no known arrangement and must fall back to the grid.
INSTANTIATE_TEST_SUITE_P(
    Nine, CardPicture,
    ::testing::Values(
        Arrangement{
            ARRANGE_GRID, {850, 1100}, {QPoint(0, 0), QPoint(425, 0), QPoint(0, 550), QPoint(425, 550)}},
        Arrangement{ARRANGE_GRID_BY_COLUMN,
                    {850, 1100},
                    {QPoint(0, 0), QPoint(0, 550), QPoint(425, 0), QPoint(425, 550)}},
        Arrangement{
            ARRANGE_ROW, {1700, 550}, {QPoint(0, 0), QPoint(425, 0), QPoint(850, 0), QPoint(1275, 0)}},
        Arrangement{
            ARRANGE_COLUMN, {425, 2200}, {QPoint(0, 0), QPoint(0, 550), QPoint(0, 1100), QPoint(0, 1650)}},
        Arrangement{ARRANGE_CURRENT_PANEL, {425, 550}, {kOut, kOut, QPoint(0, 0), kOut}},
        Arrangement{ARRANGE_PANEL1, {425, 550}, {QPoint(0, 0), kOut, kOut, kOut}},
        Arrangement{ARRANGE_PANEL2, {425, 550}, {kOut, QPoint(0, 0), kOut, kOut}},
        Arrangement{ARRANGE_PANEL3, {425, 550}, {kOut, kOut, QPoint(0, 0), kOut}},
        Arrangement{ARRANGE_PANEL4, {425, 550}, {kOut, kOut, kOut, QPoint(0, 0)}},
        Arrangement{42, {850, 1100}, {QPoint(0, 0), QPoint(425, 0), QPoint(0, 550), QPoint(425, 550)}}),
    [](const auto& info) { return "Arrangement" + std::to_string(info.param.arrangement); });

// Files() sorts by name, so a listing can be compared with a fixed list whatever order the file
// system gives.
class PanelImages : public ::testing::Test {
protected:
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
};

TEST_F(PanelImages, FlatCardGridShowsEmptyInsidePanelsOnTheirColours)
{
    const auto doc = MarkedCard(LAYOUT_FLAT);
    const QString path = m_dir.filePath(QStringLiteral("flat.png"));
    ASSERT_TRUE(CCardPictures::SaveCardPicture(*doc, path, 0.25f, ARRANGE_GRID));
    const QImage picture(path);
    // A flat panel is 850 x 1100, a quarter of which is 212.5 x 275; two by two they fill 425 x
    // 550. The points below lie in the lower half, left for panel 3 and right for panel 4.
    EXPECT_EQ(picture.size(), QSize(425, 550));
    EXPECT_TRUE(Near(picture.pixel(106, 400), PanelColor(3)));
    EXPECT_TRUE(Near(picture.pixel(318, 500), PanelColor(4)));
}

TEST_F(PanelImages, NumberedFilesPerPanelOrPanel1AloneUnderItsName)
{
    const auto card = MarkedCard(LAYOUT_HALF_FOLD_TOP);
    EXPECT_TRUE(
        CCardPictures::ExportPanelImages(*card, m_dir.filePath(QStringLiteral("web.jpg")), 0.5f, false));
    EXPECT_EQ(Files(), QStringList({QStringLiteral("web1.jpg"), QStringLiteral("web2.jpg"),
                                    QStringLiteral("web3.jpg"), QStringLiteral("web4.jpg")}));
    EXPECT_EQ(QImage(m_dir.filePath(QStringLiteral("web3.jpg"))).size(), QSize(425, 275));

    const auto flat = MarkedCard(LAYOUT_FLAT);
    // Clears out the first card's files so that the next listing holds only the flat card's. The
    // folder itself goes too and has to be made again.
    QDir(m_dir.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(m_dir.path()));
    EXPECT_TRUE(
        CCardPictures::ExportPanelImages(*flat, m_dir.filePath(QStringLiteral("f.png")), 0.5f, false));
    // A flat card writes panels 1 and 2 only, though the grid picture shows all four.
    EXPECT_EQ(Files(), QStringList({QStringLiteral("f1.png"), QStringLiteral("f2.png")}));

    // With true, panel 1 alone is written under exactly the given name, with no number added.
    EXPECT_TRUE(CCardPictures::ExportPanelImages(*flat, m_dir.filePath(QStringLiteral("t.prv")), 0.5f, true));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("t.prv"))));
    EXPECT_EQ(QImage(m_dir.filePath(QStringLiteral("t.prv")), "png").size(), QSize(425, 550));
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

// The first export leaves one file for each of the two panels, so the second asks twice. A No
// makes the export return false, but the next file is still asked about.
TEST_F(PanelImages, NumberedFilesAskBeforeReplacingCardPictureDoesNot)
{
    const auto doc = MarkedCard(LAYOUT_FLAT);
    const QString path = m_dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(CCardPictures::ExportPanelImages(*doc, path, 0.1f, false));
    m_prompt.Answer(IDNO);
    m_prompt.Answer(IDYES);
    EXPECT_FALSE(CCardPictures::ExportPanelImages(*doc, path, 0.1f, false));
    EXPECT_EQ(m_prompt.Messages().size(), 2);

    ASSERT_TRUE(CCardPictures::SaveCardPicture(*doc, path, 0.1f, ARRANGE_ROW));
    ASSERT_TRUE(CCardPictures::SaveCardPicture(*doc, path, 0.1f, ARRANGE_PANEL1));
    EXPECT_EQ(m_prompt.Messages().size(), 2);
    // 85 x 110 is one panel at a tenth, so the second save did replace the row picture, which
    // would be wider.
    EXPECT_EQ(QImage(path).size(), QSize(85, 110));
}

// The folder "none" does not exist, so the file cannot be written; the user is told once.
TEST_F(PanelImages, FailedCardPictureIsReported)
{
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    EXPECT_FALSE(CCardPictures::SaveCardPicture(*doc, m_dir.filePath(QStringLiteral("none/c.png")), 0.1f, 1));
    EXPECT_EQ(m_prompt.Messages().size(), 1);
}

} // namespace
