/*
 * Runs the commands that write a card in other forms, and the choice that comes before printing.
 * Bind registers four of them on a command target; OnFilePrint is not among them and is left to
 * its caller. Both sheet exports meet in DoExportSheets and differ just in the extension they
 * preset. The sheet, template and web page commands share one folder, reached through LastFolder.
 */
#include "app/CardExportCommands.h"

#include "app/CardApp.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "document/CardDoc.h"
#include "output/CardPrinter.h"
#include "output/ExportSheetsDlg.h"
#include "output/PrintChoiceDlg.h"
#include "output/SheetExport.h"
#include "output/TemplateSaver.h"
#include "output/WebPageWriter.h"
#include "platform/core/Prompt.h"
#include "platform/ui/CmdTarget.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include <optional>

namespace {

// The folder the save dialogs open in: the application's, or one of its own without an application.
QString& LastFolder()
{
    // The result is a reference so that callers can assign to it as well as read it;
    // DoExportSheets stores the dialog's folder this way.
    if (CCardApp* app = CCardApp::Get()) return app->m_strLastFolder;
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

QWidget* DialogParent()
{
    // Qt reports no active window while the application lacks the focus; the main frame then
    // serves as parent, and that may be null too.
    if (QWidget* active = QApplication::activeWindow()) return active;
    return CMainFrame::Get();
}

void SetStatusText(const QString& text)
{
    if (CMainFrame* frame = CMainFrame::Get()) frame->SetStatusPaneText(STATUS_PANE_MESSAGE, text);
}

} // namespace

void CCardExportCommands::Bind(CCardDoc& document, CCmdTarget& target)
{
    target.OnCommand(ID_FILE_EXPORT_SHEET_PICTURES, [&document] { OnFileExportSheetPictures(document); });
    target.OnCommand(ID_FILE_EXPORT_DOCUMENT, [&document] { OnFileExportDocument(document); });
    target.OnCommand(ID_FILE_SAVE_AS_TEMPLATE, [&document] { OnFileSaveAsTemplate(document); });
    target.OnCommand(ID_FILE_SAVE_AS_WEB_PAGE, [&document] { OnFileSaveAsWebPage(document); });
}

void CCardExportCommands::OnFileExportSheetPictures(CCardDoc& doc)
{
    DoExportSheets(doc, QString(), CExportSheetsDlg::PICTURE_EXTENSION);
}

void CCardExportCommands::OnFileExportDocument(CCardDoc& doc)
{
    DoExportSheets(doc, QString(), CExportSheetsDlg::DOCUMENT_EXTENSION);
}

void CCardExportCommands::DoExportSheets(CCardDoc& doc, const QString& path, const QString& extension)
{
    CExportSheetsDlg dialog(DialogParent());
    dialog.m_strPath = path;
    dialog.m_strExt = extension;
    dialog.m_strFolder = LastFolder();
    const int answer = dialog.DoModal();
    // Stored before the answer is tested, so the folder the dialog ends with is remembered even
    // when the user cancels.
    LastFolder() = dialog.m_strFolder;
    if (answer != IDOK) return;

    // Closing the program waits for the export; the progress steps let the window repaint meanwhile.
    std::optional<CMainFrame::LongWork> work;
    // Without a main frame the optional stays empty and the export still runs. Otherwise the work
    // object lives to the end of the function, so it also covers the early stages and the final
    // status text.
    if (CMainFrame* frame = CMainFrame::Get()) work.emplace(*frame);
    const bool exported =
        CSheetExport::ExportSheets(doc, dialog.m_strPath, dialog.m_fScale, dialog.m_bToPictures);
    SetStatusText(exported ? QObject::tr("Export finished") : QObject::tr("Export not completed"));
}

void CCardExportCommands::OnFileSaveAsTemplate(CCardDoc& doc)
{
    CTemplateSaver::OnFileSaveAsTemplate(doc, LastFolder());
}

void CCardExportCommands::OnFileSaveAsWebPage(CCardDoc& doc)
{
    CWebPageWriter::OnFileSaveAsWebPage(doc, LastFolder());
}

void CCardExportCommands::OnFilePrint(CCardDoc& doc, QWidget* parent)
{
    if (!parent) parent = DialogParent();
    CPrintChoiceDlg choice(parent);
    if (choice.DoModal() != IDOK) return;
    // Any accepted choice other than the document export prints. The parent is used for printing
    // alone, as the export finds its own through DialogParent.
    if (choice.m_nChoice == CPrintChoiceDlg::CHOICE_EXPORT_DOCUMENT)
        OnFileExportDocument(doc);
    else
        CCardPrinter(doc).PrintWithDialog(parent);
}
