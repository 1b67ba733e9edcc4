/*
 * Prints marked cards through CCardPrinter and checks what comes out: the number and size of the
 * sheets, where each panel lands and how it is turned, page ranges, failures and the print
 * preview. The CardPrinting fixture prints to a PDF in a temporary folder and reads its pages back
 * as small images, which shared helpers compare with the expected places. Other tests look at the
 * printer set-up and at the question before printing without printing at all. A scripted prompt
 * records the message boxes and gives queued answers, so the tests can check what was asked.
 */
#include "OutputCards.h"

#include "elements/RectElement.h"
#include "output/CardPictures.h"
#include "output/CardPrinter.h"
#include "output/SheetPictures.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace OutputTest;

namespace {

// Card units are hundredths of an inch, so 50 dpi halves each coordinate: an 850 x 1100 sheet
// reads back as 425 x 550 pixels. Some checks below use 0.5 or finished pixel numbers directly and
// have to change along with this value.
constexpr int kReadBackDpi = 50;

class CardPrinting : public ::testing::Test {
protected:
    // Prints the card to a PDF file and reads its pages back as pictures at 50 dpi.
    std::vector<QImage> PrintToPdf(CCardDoc& doc)
    {
        // The qualifier is needed: inside the fixture the bare name finds this method, which hides
        // the free function. The file name is fixed, so a second call in one test writes to the
        // same path.
        return OutputTest::PrintToPdf(doc, m_dir.filePath(QStringLiteral("card.pdf")), kReadBackDpi,
                                      &m_pdfInfo);
    }

    // Each test gets a fresh folder, which is deleted with its contents when the fixture goes.
    QTemporaryDir m_dir;
    // Filled by PrintToPdf with the text that describes the PDF, so it is empty until a test has
    // printed.
    QString m_pdfInfo;
    CScriptedPrompt m_prompt;
};

TEST_F(CardPrinting, QuarterFoldPrintsOneSheetOfItsSizeWithPanelsAndMarkersPlaced)
{
    using enum Turn;
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    const auto pages = PrintToPdf(*doc);
    ASSERT_EQ(pages.size(), 1u);
    // The match includes the spaces between label and number, so it depends on the exact column
    // layout of the text.
    EXPECT_TRUE(m_pdfInfo.contains(QStringLiteral("Pages:           1")));
    EXPECT_TRUE(m_pdfInfo.contains(QStringLiteral("612 x 792 pts"))) << m_pdfInfo.toStdString();
    // A letter sheet of 612 x 792 points is 8.5 x 11 inches, which at 50 dpi gives 425 x 550
    // pixels.
    EXPECT_EQ(pages[0].size(), QSize(425, 550));
    // Panels 4 and 1 upright below, 3 and 2 upside down above.
    ExpectPlaces(pages[0], {{1, 425, 550, None}, {2, 425, 0, Half}, {3, 0, 0, Half}, {4, 0, 550, None}}, 425,
                 550, kReadBackDpi / 100.0);
}

TEST_F(CardPrinting, TwoUpWidePrintsTwoSheetsTurnedAsTheFoldNeeds)
{
    using enum Turn;
    const auto doc = MarkedCard(LAYOUT_TWO_UP_WIDE); // a 550 x 425 card, two on each letter sheet
    const auto pages = PrintToPdf(*doc);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(m_pdfInfo.contains(QStringLiteral("612 x 792 pts"))) << m_pdfInfo.toStdString();
    const double scale = kReadBackDpi / 100.0;
    {
        SCOPED_TRACE("sheet 1");
        // Each entry holds the panel, the left and top of its place on the sheet in card units,
        // and its turn. A quarter turn makes a 550 x 425 panel 425 wide and 550 high, so places at
        // x 0 and 425 and y 0 and 550 fill the 850 x 1100 sheet. Panels 4 and 1 turn opposite ways
        // here, while 2 and 3 on the second sheet turn the same way.
        ExpectPlaces(pages[0],
                     {{4, 0, 0, Clockwise},
                      {4, 0, 550, Clockwise},
                      {1, 425, 0, CounterClockwise},
                      {1, 425, 550, CounterClockwise}},
                     550, 425, scale);
    }
    {
        SCOPED_TRACE("sheet 2");
        ExpectPlaces(pages[1],
                     {{2, 0, 0, CounterClockwise},
                      {2, 0, 550, CounterClockwise},
                      {3, 425, 0, CounterClockwise},
                      {3, 425, 550, CounterClockwise}},
                     550, 425, scale);
    }
}

TEST_F(CardPrinting, HalfFoldSideBackgroundsStayOnTheirSideOfTheFold)
{
    using enum Turn;
    const auto doc = MarkedCard(LAYOUT_HALF_FOLD_SIDE); // 550 x 850 on an 850 x 1100 sheet
    const auto pages = PrintToPdf(*doc);
    ASSERT_EQ(pages.size(), 2u);
    // Turned a quarter, a 550 x 850 panel is 850 wide and 550 high, so the two panels of a sheet
    // lie one above the other.
    ExpectPlaces(pages[0], {{4, 0, 0, Clockwise}, {1, 0, 550, Clockwise}}, 550, 850, 0.5);
    ExpectPlaces(pages[1], {{2, 0, 0, Clockwise}, {3, 0, 550, Clockwise}}, 550, 850, 0.5);
    // Just above and below the fold line at y = 550 (275 at 50 dpi).
    EXPECT_TRUE(Near(pages[0].pixel(200, 273), PanelColor(4)));
    EXPECT_TRUE(Near(pages[0].pixel(200, 277), PanelColor(1)));
}

TEST_F(CardPrinting, PageRangePrintsTheChosenSheet)
{
    const auto doc = MarkedCard(LAYOUT_FLAT);
    const QString pdf = m_dir.filePath(QStringLiteral("back.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CCardPrinter cardPrinter(*doc);
    cardPrinter.SetUpPrinter(printer);
    // The range mode and the page numbers are separate settings of QPrinter. Pages count from 1,
    // so 2 to 2 asks for the second sheet alone.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(cardPrinter.Print(printer));
    OutputTest::Run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-png"), pdf,
                     m_dir.filePath(QStringLiteral("back"))});
    // pdftoppm writes one numbered file per page, so a single match means that a single page was
    // printed. The PDF itself does not fit the pattern.
    const QStringList pages = QDir(m_dir.path()).entryList({QStringLiteral("back-*.png")});
    ASSERT_EQ(pages.size(), 1);
    const QImage back(m_dir.filePath(pages[0]));
    EXPECT_TRUE(Near(back.pixel(back.width() / 2, back.height() / 2), PanelColor(2)));
}

TEST_F(CardPrinting, PrinterThatCannotStartIsReported)
{
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder "missing" is not there, so the PDF cannot be opened for writing and the job
    // cannot start.
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("missing/card.pdf")));
    CCardPrinter cardPrinter(*doc);
    cardPrinter.SetUpPrinter(printer);
    EXPECT_FALSE(cardPrinter.Print(printer));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
    // The message says why.
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QStringLiteral("missing/card.pdf")))
        << m_prompt.Messages()[0].text.toStdString();

    // A printer asked for by name that is not there is named before anything is asked.
    const auto flat = MarkedCard(LAYOUT_FLAT);
    // Drops the first message so that index 0 below is the next one.
    m_prompt.Clear();
    // A flat card is one of the layouts that ask before printing, so a question put too early
    // would show up here as an extra message.
    EXPECT_FALSE(CCardPrinter(*flat).PrintDirect(QStringLiteral("No Such Printer")));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QStringLiteral("\"No Such Printer\"")));
    // The "No printer" text is expected for an empty name only where the system lists no printers,
    // so this part is skipped on other machines.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        m_prompt.Clear();
        EXPECT_FALSE(CCardPrinter(*flat).PrintDirect(QString()));
        ASSERT_EQ(m_prompt.Messages().size(), 1);
        EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QStringLiteral("No printer")));
    }
}

TEST_F(CardPrinting, PrintingAndExportingLeaveTheCardsBytesAlone)
{
    for (int layout : {LAYOUT_QUARTER_FOLD_WIDE, LAYOUT_TWO_UP_WIDE}) {
        SCOPED_TRACE(testing::Message() << "layout " << layout);
        const auto doc = MarkedCard(layout);
        AddBusyElements(*doc);
        // Taken after the elements are added and before any output, so a difference can come only
        // from printing or exporting.
        const QByteArray before = SavedBytes(*doc);
        PrintToPdf(*doc);
        CSheetPictures::SaveFoldedSheetImages(*doc, m_dir.filePath(QStringLiteral("s.png")), 0.5f, false);
        CSheetPictures::SaveQuarterFoldSheetImage(*doc, m_dir.filePath(QStringLiteral("q.png")), 0.5f, false);
        CCardPictures::SaveCardPicture(*doc, m_dir.filePath(QStringLiteral("c.png")), 0.5f, ARRANGE_GRID);
        EXPECT_EQ(SavedBytes(*doc), before);
    }
}

TEST_F(CardPrinting, OneSheetLayoutsEmptyTheSelectionOthersKeepIt)
{
    for (auto [layout, emptied] :
         {std::pair{LAYOUT_QUARTER_FOLD_TALL, true}, std::pair{LAYOUT_TWO_UP_TALL, false}}) {
        const auto doc = MarkedCard(layout);
        doc->AddToSelection(doc->m_elements.front().get());
        int resets = 0;
        // Connected after the element is selected, so the count covers only what happens during
        // printing.
        QObject::connect(doc.get(), &CCardDoc::SelectionReset, [&resets] { ++resets; });
        PrintToPdf(*doc);
        EXPECT_EQ(doc->Selection().empty(), emptied) << layout;
        // The signal has to agree with the selection: at least one reset where it is emptied, none
        // where it is kept.
        EXPECT_EQ(resets > 0, emptied) << layout;
    }
}

TEST(CardPrinterSetUp, PrinterStartsOnTheCardsExactSheet)
{
    // Every layout of a letter card is imposed on a letter sheet.
    for (int layout = 0; layout <= 6; ++layout) {
        const auto doc = MarkedCard(layout);
        CCardPrinter cardPrinter(*doc);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        cardPrinter.SetUpPrinter(printer);
        const QSizeF inches = printer.pageLayout().pageSize().size(QPageSize::Inch);
        EXPECT_NEAR(inches.width(), 8.5, 1e-3) << layout;
        EXPECT_NEAR(inches.height(), 11.0, 1e-3) << layout;
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(cardPrinter.PageCount(), layout <= LAYOUT_QUARTER_FOLD_WIDE ? 1 : 2) << layout;
    }
    // An odd sheet keeps its size exactly instead of snapping to a standard one.
    CCardDoc doc;
    // Two panels of 413 x 584 each way make a sheet of 826 x 1168, or 8.26 x 11.68 inches. A4 is
    // about 8.27 x 11.69, near enough to be snapped to, and the tolerance of 0.001 would show
    // that.
    doc.SetCardSize(413, 584);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    CCardPrinter(doc).SetUpPrinter(printer);
    EXPECT_NEAR(printer.pageLayout().pageSize().size(QPageSize::Inch).width(), 8.26, 1e-3);
    EXPECT_NEAR(printer.pageLayout().pageSize().size(QPageSize::Inch).height(), 11.68, 1e-3);
}

TEST(CardPrinterQuestions, TwoSidedAndFlatLayoutsAskBeforePrinting)
{
    CScriptedPrompt prompt;
    for (int layout = 0; layout <= 6; ++layout) {
        SCOPED_TRACE(testing::Message() << "layout " << layout);
        const auto doc = MarkedCard(layout);
        // LAYOUT_TWO_UP_WIDE is not among these, although it prints two sheets as well.
        const bool asks = layout == LAYOUT_HALF_FOLD_SIDE || layout == LAYOUT_HALF_FOLD_TOP ||
                          layout == LAYOUT_TWO_UP_TALL || layout == LAYOUT_FLAT;
        prompt.Clear();
        prompt.Answer(IDNO);
        // With No queued, the result is false just for the layouts that ask; the others return
        // true and record no message.
        EXPECT_EQ(CCardPrinter(*doc).ConfirmPrinting(), !asks);
        ASSERT_EQ(prompt.Messages().size(), asks ? 1 : 0);
        if (!asks) continue;
        EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_YESNO | MB_ICONINFORMATION));
        prompt.Clear();
        prompt.Answer(IDYES);
        EXPECT_TRUE(CCardPrinter(*doc).ConfirmPrinting());
    }
}

} // namespace

namespace {

// Shows the preview until the event loop has drawn it, then closes it.
void PreviewAndClose(CCardDoc& doc)
{
    // Queued before PrintPreview, because that call blocks in its own event loop and the timer has
    // to fire inside it. If no modal widget is active by then, nothing is closed.
    QTimer::singleShot(200, [] {
        if (QWidget* preview = QApplication::activeModalWidget()) preview->close();
    });
    CCardPrinter(doc).PrintPreview(nullptr);
}

TEST(CardPrintPreview, DrawsTheSheetsAndAsksNothing)
{
    CScriptedPrompt prompt;
    const auto quarter = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    quarter->AddToSelection(quarter->m_elements.front().get());
    PreviewAndClose(*quarter);
    // The preview empties the selection of a one-sheet layout just as printing does.
    EXPECT_TRUE(quarter->Selection().empty());

    // This layout asks before it prints, so an empty message list shows that the preview leaves
    // the question out.
    const auto halfFold = MarkedCard(LAYOUT_HALF_FOLD_TOP);
    PreviewAndClose(*halfFold);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

} // namespace
