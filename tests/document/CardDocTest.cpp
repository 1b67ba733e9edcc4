/*
 * Checks the card document as a whole: starting a card from a sheet size and layout, fitting a
 * template to it, opening broken or older files, the tool commands and the rules that enable
 * commands. The fixture supplies a temporary folder and a prompt that records the messages shown.
 * The new-card question is answered by a chooser object that works just by being in scope, so it
 * has to exist before OnNewDocument is called. Templates are real files, saved by a second
 * document, and the results are read from the document's public fields.
 */
#include "document/CardDoc.h"
#include "document/FixedNewCardChooser.h"
#include "elements/FreehandLineElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/core/Archive.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CardDocTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Collects messages in the order shown over a whole test, so later checks count on from
    // earlier ones.
    CScriptedPrompt prompt;

    // Saves a 425 x 550 card with one element per given rectangle and panel
    // as a template and returns its path.
    QString WriteTemplate(const std::vector<std::pair<CRect, int>>& elements,
                          int layout = LAYOUT_HALF_FOLD_SIDE)
    {
        CCardDoc source;
        for (const auto& [rect, panel] : elements) {
            auto e = std::make_unique<CRectElement>(rect.TopLeft(), rect.BottomRight());
            e->m_nPanel = panel;
            source.m_elements.push_back(std::move(e));
        }
        // The stroke goes in last and on panel 1, so a template holds one element more than the
        // rectangles asked for.
        auto stroke = std::make_unique<CFreehandLineElement>(CPoint(100, 100), CPoint(100, 100));
        for (CPoint p : {CPoint(100, 100), CPoint(140, 130)})
            stroke->AddPoint(&p);
        stroke->m_nPanel = 1;
        source.m_elements.push_back(std::move(stroke));
        source.m_nLayout = layout;
        // The name is fixed: a second call in the same test would overwrite the first template.
        const QString path = dir.filePath(QStringLiteral("template") + CARD_FILE_EXTENSION);
        // EXPECT and not ASSERT, because a fatal assertion cannot return from a function that
        // yields a value.
        EXPECT_TRUE(source.OnSaveDocument(path));
        return path;
    }
};

} // namespace

TEST_F(CardDocTest, CancelledNewCardKeepsTheDefaultCard)
{
    CCardDoc doc;
    // Any tool but the selection tool will do; it makes the reset to KIND_SELECT visible below.
    doc.m_nCurrentTool = KIND_TEXT;
    ASSERT_TRUE(doc.OnNewDocument()); // the stand-in chooser answers Cancel
    EXPECT_EQ(doc.m_nCardWidth, 425);
    EXPECT_EQ(doc.m_nCardHeight, 550);
    // The canvas is the card with a margin of 50 on every side: 425 + 100 here and 550 + 100
    // below. The card's own corner is therefore at (50, 50) in element coordinates.
    EXPECT_EQ(doc.m_nCanvasWidth, 525);
    EXPECT_EQ(doc.m_nCanvasHeight, 650);
    EXPECT_EQ(doc.m_nLayout, LAYOUT_QUARTER_FOLD_TALL);
    for (ARGB c : doc.m_panelColors)
        EXPECT_EQ(c, 0xFFFFFFFFu);
    EXPECT_TRUE(doc.m_elements.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_nCurrentTool, KIND_SELECT);
    EXPECT_EQ(doc.m_nCurrentPanel, 1);
    // Code that joins a file name to this folder must add the separator itself.
    EXPECT_FALSE(doc.m_strProgramFolder.endsWith(QLatin1Char('/')));
}

TEST_F(CardDocTest, CardFromSheet)
{
    // The odd height shows the rounding: half of 1101 is cut to 550.
    const CSize letter(850, 1101);
    struct Case {
        int layout;
        CSize card;
    };
    // Quarter-fold and two-up cards take half of both sheet sides, half-fold cards half of the
    // height, and the variants differ in which side becomes the width. The values 7 and -1 are no
    // layouts and give the whole sheet, as LAYOUT_FLAT does.
    const Case cases[] = {
        {LAYOUT_QUARTER_FOLD_TALL, {425, 550}},
        {LAYOUT_QUARTER_FOLD_WIDE, {550, 425}},
        {LAYOUT_HALF_FOLD_SIDE, {550, 850}},
        {LAYOUT_HALF_FOLD_TOP, {850, 550}},
        {LAYOUT_FLAT, {850, 1101}},
        {LAYOUT_TWO_UP_TALL, {425, 550}},
        {LAYOUT_TWO_UP_WIDE, {550, 425}},
        {7, {850, 1101}},
        {-1, {850, 1101}},
    };
    for (const Case& c : cases) {
        const CSize card = CCardDoc::CardFromSheet(letter, c.layout);
        EXPECT_EQ(card.cx, c.card.cx) << c.layout;
        EXPECT_EQ(card.cy, c.card.cy) << c.layout;
    }
}

TEST_F(CardDocTest, BlankNewCardTakesTheSheetAndLayout)
{
    // The chooser is not handed to the document; a new card picks it up because it is alive. The
    // true makes it accept with these settings, where the test without a chooser gets a cancel.
    CFixedNewCardChooser chooser(NewCardSettings{CSize(827, 1169), LAYOUT_HALF_FOLD_TOP, QString()}, true);
    CCardDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_nCardWidth, 827);
    // 1169 / 2 is 584.5, truncated to 584; the canvas adds 100.
    EXPECT_EQ(doc.m_nCardHeight, 584);
    EXPECT_EQ(doc.m_nCanvasHeight, 684);
    EXPECT_EQ(doc.m_nLayout, LAYOUT_HALF_FOLD_TOP);
    // A blank card starts unmarked, unlike one filled from a template.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CardDocTest, TemplateIsFittedToAnA4Card)
{
    // One rectangle covers the whole card, the other lies inside it on a different panel.
    const QString path = WriteTemplate({{CRect(50, 50, 475, 600), 1}, {CRect(100, 150, 200, 250), 3}});
    CFixedNewCardChooser chooser(NewCardSettings{CSize(827, 1169), LAYOUT_QUARTER_FOLD_TALL, path}, true);
    CCardDoc doc;
    int updates = 0;
    // Counts just the updates that carry the document itself as their hint, so other notifications
    // do not satisfy the check further down.
    QObject::connect(&doc, &CDocument::ViewsUpdated,
                     [&](QObject*, long, const void* hint) { updates += hint == &doc; });
    ASSERT_TRUE(doc.OnNewDocument());
    // Half of the 827 x 1169 sheet both ways, truncated to 413 x 584.
    EXPECT_EQ(doc.m_nCardWidth, 413);
    EXPECT_EQ(doc.m_nCardHeight, 584);
    EXPECT_EQ(doc.m_nLayout, LAYOUT_QUARTER_FOLD_TALL); // the template's own layout does not survive
    EXPECT_EQ(doc.m_strTemplatePath, path);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GE(updates, 1);

    ASSERT_EQ(doc.m_elements.size(), 3u);
    auto it = doc.m_elements.begin();
    // Distances from the card corner scaled by 413/425 and 584/550, the
    // ratios in single precision and the results truncated: the card's far
    // corner lands one unit inside.
    EXPECT_EQ((*it)->m_rect, CRect(50, 50, 462, 633));
    ++it;
    // Left: 50 from the card corner times 413/425 is 48.6, cut to 48, plus 50 gives 98. Bottom:
    // 200 times 584/550 is 212.4, cut to 212, plus 50 gives 262.
    EXPECT_EQ((*it)->m_rect, CRect(98, 156, 195, 262));
    EXPECT_EQ((*it)->m_nPanel, 3);
    ++it;
    // A freehand stroke moves to the new corner but keeps its size.
    const auto& stroke = static_cast<const CFreehandElement&>(**it);
    // Stops the test before the point accesses below if the stroke came back with fewer points.
    ASSERT_EQ(stroke.GetCount(), 2);
    EXPECT_FLOAT_EQ(stroke.GetPoints()[1].X - stroke.GetPoints()[0].X, 40.f);
    EXPECT_FLOAT_EQ(stroke.GetPoints()[1].Y - stroke.GetPoints()[0].Y, 30.f);
    // The stroke began at (100, 100), 50 from the corner both ways: 48 + 50 across and 53 + 50
    // down.
    EXPECT_EQ(stroke.m_rect.left, 98);
    EXPECT_EQ(stroke.m_rect.top, 103);
}

TEST_F(CardDocTest, FlatCardKeepsFrontAndBackOnly)
{
    // The left edges 60 to 63 tell the rectangles apart, so the test can see which of the four
    // panels survived.
    const QString path = WriteTemplate({{CRect(60, 60, 70, 70), 1},
                                        {CRect(61, 60, 70, 70), 2},
                                        {CRect(62, 60, 70, 70), 3},
                                        {CRect(63, 60, 70, 70), 4}},
                                       LAYOUT_QUARTER_FOLD_TALL);
    CFixedNewCardChooser chooser(NewCardSettings{CSize(850, 1100), LAYOUT_FLAT, path}, true);
    CCardDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_nCardWidth, 850);
    EXPECT_EQ(doc.m_nCardHeight, 1100);
    ASSERT_EQ(doc.m_elements.size(), 3u); // two rectangles and the stroke on panel 1
    auto it = doc.m_elements.begin();
    EXPECT_EQ((*it)->m_nPanel, 1);
    ++it;
    // The back (left 63) became the second panel, not dropped with the inside panels.
    EXPECT_EQ((*it)->m_nPanel, 2);
    // 63 lies 13 from the card corner, and the card grows from 425 to 850 wide: 13 x 2 + 50 = 76.
    EXPECT_EQ((*it)->m_rect.left, 50 + int(13 * (850.f / 425.f)));
    ++it;
    EXPECT_EQ((*it)->m_nPanel, 1);
}

TEST_F(CardDocTest, AFlatTemplateKeepsItsBackOnAFlatCardAndPutsItOnPanel4OfAFoldedOne)
{
    const QString path = WriteTemplate({{CRect(60, 60, 70, 70), 1}, {CRect(61, 60, 70, 70), 2}}, LAYOUT_FLAT);
    // The back is panel 2 on a flat card and panel 4 on a folded one. The fit therefore needs the
    // template's own layout as well as the new one: from flat to flat the 2 stays, from flat to
    // folded it becomes 4.
    for (const auto& [layout, backPanel] : {std::pair{LAYOUT_FLAT, 2},
                                            {LAYOUT_QUARTER_FOLD_TALL, 4},
                                            {LAYOUT_HALF_FOLD_TOP, 4},
                                            {LAYOUT_TWO_UP_WIDE, 4}}) {
        CFixedNewCardChooser chooser(NewCardSettings{CSize(850, 1100), layout, path}, true);
        // A fresh document each round, so nothing is carried over from the previous layout.
        CCardDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.m_nLayout, layout);
        ASSERT_EQ(doc.m_elements.size(), 3u) << layout;
        auto it = doc.m_elements.begin();
        EXPECT_EQ((*it)->m_nPanel, 1) << layout;
        ++it;
        EXPECT_EQ((*it)->m_nPanel, backPanel) << layout;
        ++it;
        EXPECT_EQ((*it)->m_nPanel, 1) << layout;
    }
}

TEST_F(CardDocTest, UnreadableTemplateBeginsTheCardBlank)
{
    CFixedNewCardChooser chooser(NewCardSettings{CSize(850, 1100), 0, dir.filePath("none.pwc")}, true);
    CCardDoc doc;
    // A template that cannot be read costs its content and a message but does not stop the new
    // card: the call still succeeds, and the size comes from the chosen sheet.
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_nCardWidth, 425);
    EXPECT_EQ(doc.m_nCardHeight, 550);
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));

    // The file holds a length byte of 14 and the 14 characters of the first header string, then
    // ends, so it opens well and fails while the header is read.
    QSaveFile broken(dir.filePath("broken.pwc"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x0E"
                 "Plaitwork Card");
    ASSERT_TRUE(broken.commit());
    // Takes over from the chooser above, although both are in scope.
    CFixedNewCardChooser second(NewCardSettings{CSize(850, 1100), 0, dir.filePath("broken.pwc")}, true);
    CCardDoc other;
    EXPECT_TRUE(other.OnNewDocument());
    EXPECT_TRUE(other.m_elements.empty());
    ASSERT_EQ(prompt.Messages().size(), 2);
    // The archive version is global. If a failed read left it changed, the next card would be read
    // or saved in the wrong format.
    EXPECT_EQ(g_nArchiveVersion, 300);
    // Each names the card after the shared error text.
    for (const auto& [shown, name] :
         {std::pair{prompt.Messages()[0], "none.pwc"}, {prompt.Messages()[1], "broken.pwc"}}) {
        EXPECT_TRUE(shown.text.startsWith(CCardDoc::SharedErrorText() + QStringLiteral("\n")))
            << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(name)))))
            << shown.text.toStdString();
    }
    // A card opened from a file is named the same way.
    EXPECT_FALSE(other.OnOpenDocument(dir.filePath("broken.pwc")));
    ASSERT_EQ(prompt.Messages().size(), 3);
    EXPECT_TRUE(prompt.Messages()[2].text.contains(dir.filePath("broken.pwc")));
}

TEST_F(CardDocTest, ToolCommandsCheckTheirItem)
{
    // Pairs a command with the tool kind it must select.
    struct Tool {
        void (CCardDoc::*command)();
        ElementKind kind;
    };
    const Tool tools[] = {
        {&CCardDoc::OnToolSelect, KIND_SELECT},
        {&CCardDoc::OnToolRectangle, KIND_RECT},
        {&CCardDoc::OnToolEllipse, KIND_ELLIPSE},
        {&CCardDoc::OnToolDiamond, KIND_DIAMOND},
        {&CCardDoc::OnToolTriangle, KIND_TRIANGLE},
        {&CCardDoc::OnToolRoundRect, KIND_ROUNDRECT},
        {&CCardDoc::OnToolLine, KIND_LINE},
        {&CCardDoc::OnToolFreehandLine, KIND_FREEHAND_LINE},
        {&CCardDoc::OnToolFreehandShape, KIND_FREEHAND_SHAPE},
        {&CCardDoc::OnToolText, KIND_TEXT},
        {&CCardDoc::OnToolCalloutLeft, KIND_CALLOUT_LEFT},
        {&CCardDoc::OnToolCalloutRight, KIND_CALLOUT_RIGHT},
        {&CCardDoc::OnToolHeart, KIND_HEART},
        {&CCardDoc::OnToolSmiley, KIND_SMILEY},
        {&CCardDoc::OnToolStar, KIND_STAR},
        {&CCardDoc::OnToolBurst, KIND_BURST},
        {&CCardDoc::OnToolMoon, KIND_MOON},
        {&CCardDoc::OnToolArrow, KIND_ARROW},
        {&CCardDoc::OnToolSun, KIND_SUN},
    };
    CCardDoc doc;
    for (const Tool& tool : tools) {
        (doc.*tool.command)();
        EXPECT_EQ(doc.m_nCurrentTool, tool.kind);
        // Compares against the whole table, so that exactly one of these items shows as checked
        // after each command.
        for (const Tool& other : tools)
            EXPECT_EQ(doc.IsToolChecked(other.kind), other.kind == tool.kind);
        EXPECT_FALSE(doc.IsToolChecked(KIND_PICTURE));
    }
    // No command in the table selects the picture tool, but once it is current it is reported like
    // the others.
    doc.m_nCurrentTool = KIND_PICTURE;
    EXPECT_TRUE(doc.IsToolChecked(KIND_PICTURE));
}

TEST_F(CardDocTest, EnableRulesFollowElementsAndSelection)
{
    CCardDoc doc;
    EXPECT_FALSE(doc.HasElements());
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_FALSE(doc.HasOneSelected());
    EXPECT_FALSE(doc.HasSeveralSelected());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());

    // One list serves both rules: elements enable some commands, and the selection, counted as
    // none, one or several, enables others.
    for (int i = 0; i < 2; ++i)
        doc.m_elements.push_back(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(80, 80)));
    EXPECT_TRUE(doc.HasElements());
    doc.AddToSelection(doc.m_elements.front().get());
    EXPECT_TRUE(doc.HasSelection());
    EXPECT_TRUE(doc.HasOneSelected());
    EXPECT_FALSE(doc.HasSeveralSelected());
    doc.AddToSelection(doc.m_elements.back().get());
    EXPECT_FALSE(doc.HasOneSelected());
    EXPECT_TRUE(doc.HasSeveralSelected());

    EXPECT_FALSE(doc.HasBackground());
    // The element is still a CRectElement: the background rule goes by m_nKind and not by the
    // class.
    doc.m_elements.back()->m_nKind = KIND_BACKGROUND;
    EXPECT_TRUE(doc.HasBackground());
}

// The older-format notice is for cards: a file that then fails to read shows
// only its error, and an older card that reads shows the notice once.
TEST_F(CardDocTest, TheOlderFormatNoticeFollowsOnlyACardThatWasRead)
{
    // Writes a card file by hand and returns its path. With whole set to false the file stops
    // after the version text, which makes it unreadable past that point.
    const auto write = [this](const char* name, const QString& version, bool whole) {
        QSaveFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        {
            // The archive lives in its own block so that it is finished before the commit, and
            // nothing it still holds can miss the file.
            CArchive ar(&file, CArchive::store);
            ar << QStringLiteral("Plaitwork Card") << QStringLiteral("Folded card file")
               << QStringLiteral("PWBX") << version;
            if (whole) {
                // No elements; the panel colours and the closing numbers, with the card size and
                // layout, follow directly.
                ar.WriteCount(0);
                for (int i = 0; i < CCardDoc::PANEL_COUNT; ++i)
                    ar.WriteColor(0xFFFFFFFF);
                ar << std::int32_t(0) << std::int32_t(0) << std::int32_t(425) << std::int32_t(550)
                   << std::int32_t(LAYOUT_FLAT);
            }
        }
        EXPECT_TRUE(file.commit());
        return dir.filePath(QString::fromLatin1(name));
    };

    CCardDoc notACard;
    // Text that is no known version counts as the oldest format, so a notice shown on sight of the
    // version would appear here beside the error. The single message proves that it waits for the
    // whole read.
    EXPECT_FALSE(notACard.OnOpenDocument(write("picture.png", QStringLiteral("\x89PNG"), false)));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));

    CCardDoc older;
    EXPECT_TRUE(older.OnOpenDocument(write("older.pwc", QStringLiteral("V2.00"), true)));
    EXPECT_EQ(older.m_nLayout, LAYOUT_FLAT);
    // The prompt still holds the error from the first file, so the notice is the second message.
    ASSERT_EQ(prompt.Messages().size(), 2);
    EXPECT_EQ(prompt.Messages()[1].type & MB_ICONMASK, unsigned(MB_ICONINFORMATION));
    // Reading a V2.00 file switches the global version for its duration; it must be back at 300
    // for the next save.
    EXPECT_EQ(g_nArchiveVersion, 300);
}
