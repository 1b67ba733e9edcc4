// Printing and exporting only read the card: its saved bytes stay as they
// were, pictures, opacity below 255 and freehand strokes included.
#include "support/EveryKindCard.h"

#include "document/CardDoc.h"
#include "output/CardPrinter.h"
#include "output/SheetPictures.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

namespace {

TEST(DrawingLeavesTheCard, PrintingAndExportingKeepEverySavedByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::unique_ptr<CCardDoc> doc = EveryKindCard::Make();
    // Taken before any output and not renewed later, so the last comparison covers printing and
    // the sheet pictures together.
    const QByteArray saved = EveryKindCard::Saved(*doc);

    {
        const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        CCardPrinter cardPrinter(*doc);
        cardPrinter.SetUpPrinter(printer);
        ASSERT_TRUE(cardPrinter.Print(printer));
        // Read while the printer object still exists, so Print must have written to the file by
        // the time it returns.
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
    EXPECT_EQ(EveryKindCard::Saved(*doc), saved) << "after printing";

    const QString sheet = dir.filePath(QStringLiteral("sheet.png"));
    // The three kinds of picture use different scales, 1.5, 1.0 and 0.5, and each must succeed, so
    // that the comparison below does not pass merely because nothing was drawn.
    ASSERT_TRUE(CSheetPictures::SaveQuarterFoldSheetImage(*doc, sheet, 1.5f, false));
    ASSERT_TRUE(CSheetPictures::SaveFoldedSheetImages(*doc, sheet, 1.0f, false));
    // Panels are numbered from 1, so the loop includes PANEL_COUNT itself.
    for (int panel = 1; panel <= CCardDoc::PANEL_COUNT; ++panel)
        ASSERT_NE(CSheetPictures::PanelPicture(*doc, panel, 0.5f), nullptr);
    EXPECT_EQ(EveryKindCard::Saved(*doc), saved) << "after the sheet pictures";
}

} // namespace
