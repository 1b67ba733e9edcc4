// The print choice in front of printing, and the export commands as the
// command table runs them.
#include "AppFixture.h"
#include "support/ModalDialogs.h"
#include "support/PdfTools.h"

#include "app/CardExportCommands.h"
#include "output/ExportSheetsDlg.h"
#include "output/PrintChoiceDlg.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/FrameStatusBar.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>

namespace {

// Runs on a started program with an active card. SetUp points the last folder at the test's own
// directory, so a file name typed without a path ends up where Files() looks.
class ExportCommands : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(ActiveCard(), nullptr);
        app->m_strLastFolder = dir.path();
    }
    // Sorted by name, so a test can compare the whole list; an unexpected extra file then fails
    // the comparison too.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

// The handlers are registered from the outside in and before the command runs, because Execute
// does not come back until the dialogs have closed. The inner handler has to be in place before
// OnOK, which leads on to the print dialog.
TEST_F(ExportCommands, OkInThePrintChoicePrintsTheCard)
{
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    bool printSelected = false;
    WhenShown<CPrintChoiceDlg>([&](CPrintChoiceDlg& choice) {
        printSelected = choice.PrintRadio()->isChecked();
        WhenShown<QPrintDialog>([pdf](QPrintDialog& print) {
            // Sending the output to a PDF file lets the page count be read back and needs no real
            // printer.
            print.printer()->setOutputFormat(QPrinter::PdfFormat);
            print.printer()->setOutputFileName(pdf);
            print.done(QDialog::Accepted);
        });
        choice.OnOK();
    });
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_PRINT));
    EXPECT_TRUE(printSelected) << "printing is preselected";
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);
}

TEST_F(ExportCommands, TheExportChoiceOpensTheExportDialogForAPageDocument)
{
    WhenShown<CPrintChoiceDlg>([](CPrintChoiceDlg& choice) {
        WhenShown<CExportSheetsDlg>([](CExportSheetsDlg& exportDialog) {
            // Typed without Browse and without an extension: the document type adds its own.
            exportDialog.PathEdit()->setText(QStringLiteral("card"));
            exportDialog.OnOK();
        });
        // Printing is the preselected choice, so the other radio button has to be checked before
        // OnOK.
        choice.ExportRadio()->setChecked(true);
        choice.OnOK();
    });
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_PRINT));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("card.pdf")});
    const PdfInfo info = ReadPdfInfo(dir.filePath(QStringLiteral("card.pdf")));
    EXPECT_EQ(info.pages, 1);
    // Stops the test on an empty list, since last() needs at least one message.
    ASSERT_FALSE(prompt.Messages().isEmpty());
    EXPECT_TRUE(prompt.Messages().last().text.contains(QStringLiteral("card.pdf")));
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(STATUS_PANE_MESSAGE), QObject::tr("Export finished"));
}

TEST_F(ExportCommands, CancelInThePrintChoiceDoesNothing)
{
    // Drops whatever start-up may have reported, so the final check sees just the messages of this
    // command.
    prompt.Clear();
    bool shown = false;
    WhenShown<CPrintChoiceDlg>([&shown](CPrintChoiceDlg& choice) {
        // Without this flag the checks below would also pass if the dialog had never come up.
        shown = true;
        choice.reject();
    });
    // A cancelled choice still counts as a handled command, so Execute returns true.
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_PRINT));
    EXPECT_TRUE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(ExportCommands, SheetPicturesStartAtThePictureTypeAndTheDocumentsProgressMovesTheFramesBar)
{
    QList<int> positions;
    WhenShown<CExportSheetsDlg>([](CExportSheetsDlg& exportDialog) {
        // The foreign extension is kept as part of the name and the picture type is added behind
        // it: sheet.txt becomes sheet.txt.png.
        exportDialog.PathEdit()->setText(QStringLiteral("sheet.txt"));
        exportDialog.OnOK();
    });
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_EXPORT_SHEET_PICTURES));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("sheet.txt.png")});

    QProgressBar* bar = nullptr;
    WhenShown<CExportSheetsDlg>([&](CExportSheetsDlg& exportDialog) {
        exportDialog.PathEdit()->setText(QStringLiteral("doc"));
        // The bar is fetched and connected while the dialog is open, before OnOK starts the
        // export, so that the first step is recorded as well.
        bar = Frame()->m_wndProgress.GetWindow();
        ASSERT_NE(bar, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, [&positions](int value) { positions << value; });
        exportDialog.OnOK();
    });
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_EXPORT_DOCUMENT));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("doc.pdf"))));
    // valueChanged fires on a change of value, so a repeated value would leave no entry. With one
    // page the steps count up to 4, and the final 3 is 3 x 1.
    EXPECT_EQ(positions, (QList<int>{1, 2, 3, 4, 3}))
        << "two steps for the page, two at the end, then 3 x pages";
    EXPECT_FALSE(bar->isVisible()) << "cleared at the end";
}

} // namespace
