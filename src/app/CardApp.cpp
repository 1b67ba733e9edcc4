/*
 * Runs the program from start-up to exit. InitInstance makes the document manager and the main
 * frame, joins them, binds the application's commands and then carries out the command line; its
 * result says whether the program goes on. Commands for a single card are bound by the template
 * each time a document gets its target, while the rest are bound once to the application. Most
 * handlers just pass the request to the document manager.
 */
#include "app/CardApp.h"

#include "app/AboutDlg.h"
#include "app/CardDocCommands.h"
#include "app/CardExportCommands.h"
#include "app/CardMailCommands.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "app/ToolbarPictures.h"
#include "document/CardDoc.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/DocManager.h"
#include "platform/ui/Profile.h"
#include "platform/ui/ShellOpen.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>

namespace {

// Set by the constructor and cleared by the destructor; not owned.
CCardApp* g_pApp = nullptr;

// The handler is built on first use, so it can be set before an application object exists.
CCardApp::PrintHandler& Printer()
{
    static CCardApp::PrintHandler handler;
    return handler;
}

// The organisation the settings are kept under, and the program's name.
const QString kCompanyKey = QStringLiteral("Quorvane Quillimo");
const QString kApplicationName = QStringLiteral("Plaitwork Box");
const QString kUserGuide = QStringLiteral("/data/help/guide.html");
const QString kHomePageEntry = QStringLiteral("HomePage");

// The position in this list is the index into the recent files.
constexpr int kRecentIds[CCardApp::RECENT_FILES] = {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3,
                                                    ID_FILE_MRU_FILE4};

} // namespace

// The closing space parts the title from the card name put after it.
const QString CCardApp::FRAME_TITLE = QStringLiteral("Quorvane Quillimo Plaitwork Box ");

QString IntToString(int number)
{
    return QString::number(number);
}

CCardApp::CCardApp() : m_recentFiles(RECENT_FILES)
{
    g_pApp = this;
}

CCardApp::~CCardApp()
{
    // The cards' windows go first, then the documents, then the main frame.
    if (m_pDocManager) m_pDocManager->CloseAllDocuments();
    // The frame's close guard calls the document manager, so the frame is destroyed while the
    // manager still exists.
    m_pMainFrame.reset();
    m_pDocManager.reset();
    // Cleared only if it still points here, so destroying one object cannot drop the pointer to
    // another.
    if (g_pApp == this) g_pApp = nullptr;
}

CCardApp* CCardApp::Get()
{
    return g_pApp;
}

bool CCardApp::InitInstance(const QStringList& args)
{
    // The system's fonts are read beside the making of the frame.
    m_pPreload = std::make_unique<CStartupPreload>();
    // 1. The save dialogs open in the user's documents folder.
    m_strLastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The graphics library, common controls, OLE and the control container
    // need no start-up here.
    // 2. Settings under the company's and the program's names; the recent files.
    QCoreApplication::setOrganizationName(kCompanyKey);
    // Both names are set before ReadList, since the stored list is looked up under them.
    QCoreApplication::setApplicationName(kApplicationName);
    m_recentFiles.ReadList();
    // 3. The card document type.
    m_pDocManager = std::make_unique<CDocManager>(MakeCardTemplate(), m_recentFiles);
    // 4. The main frame and its title.
    m_pMainFrame = std::make_unique<CMainFrame>();
    QApplication::setWindowIcon(CToolbarPictures::ProgramIcon());
    if (!m_pMainFrame->LoadFrame()) return false;
    m_pMainFrame->SetTitle(FRAME_TITLE);
    // 5. The main window; dropped files open.
    m_pMainFrame->SetAppTarget(this);
    m_pDocManager->SetMainFrame(m_pMainFrame.get());
    // The Exit command calls close on the frame, so it passes this guard just as closing the
    // window does.
    m_pMainFrame->SetCloseGuard([this] { return m_pDocManager->SaveAllModified(); });
    connect(m_pMainFrame.get(), &CMainFrame::FilesDropped, this, &CCardApp::OpenDroppedFiles);
    connect(m_pDocManager.get(), &CDocManager::RecentFilesChanged, m_pMainFrame.get(),
            &CMainFrame::RequestCommandUpdate);
    // The commands must be bound before UpdateAll, which works out their first states from the
    // update handlers.
    BindCommands();
    m_pMainFrame->Router().UpdateAll();
    // 6. The command line, a new card by default, runs over the shown frame.
    CCommandLineInfo info(CCommandLineInfo::FileNew);
    m_pMainFrame->show();
    info.ParseCommandLine(args);
    // A print request answers false here, which ends the program although start-up succeeded.
    return ProcessShellCommand(info);
}

int CCardApp::ExitInstance()
{
    return 0;
}

// The result tells whether the program keeps running; of these commands, printing alone gives
// false.
bool CCardApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return true;
    case CCommandLineInfo::FileOpen:
        // A card that cannot be opened has shown its error; a new card takes its place.
        if (m_pDocManager->OpenDocumentFile(info.m_strFileName) == nullptr) OnFileNew();
        return true;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        return PrintFromCommandLine(info);
    case CCommandLineInfo::FileNothing:
        return true;
    }
    return true;
}

// Opens, prints and closes one card. It answers false even if the card could not be opened, so a
// print request never leaves the program running.
bool CCardApp::PrintFromCommandLine(const CCommandLineInfo& info)
{
    // The program ends once the card is printed.
    CDocument* document = m_pDocManager->OpenDocumentFile(info.m_strFileName);
    if (document != nullptr) {
        // Calling an empty std::function would throw, so it is tested first. The card is closed
        // with or without a handler.
        if (Printer()) Printer()(*document, info.m_strPrinterName);
        m_pDocManager->OnFileClose(*document);
    }
    return false;
}

void CCardApp::OnFileNew()
{
    m_pDocManager->OnFileNew();
}

void CCardApp::OnFileOpen()
{
    m_pDocManager->OnFileOpen();
}

void CCardApp::OnAppAbout()
{
    CAboutDlg about(HomePageAddress());
    about.exec();
}

void CCardApp::OnHelpUserGuide()
{
    ShellOpenOrReport(UserGuidePath());
}

void CCardApp::OnHelpHomePage()
{
    ShellOpenOrReport(HomePageAddress());
}

QString CCardApp::ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

// With the program in /opt/box this gives /opt/box/data/help/guide.html.
QString CCardApp::UserGuidePath()
{
    return ProgramFolder() + kUserGuide;
}

QString CCardApp::HomePageAddress()
{
    return CProfile::GetProfileString(QString::fromLatin1(g_szSettingsKey), kHomePageEntry,
                                      QUrl::fromLocalFile(UserGuidePath()).toString());
}

void CCardApp::SetPrintHandler(PrintHandler handler)
{
    Printer() = std::move(handler);
}

// Describes how a card is made, shown and given its commands. The lambdas capture the application,
// so the template must not outlive it.
CDocTemplate CCardApp::MakeCardTemplate()
{
    CDocTemplate::Strings strings{QStringLiteral("Card"), tr("Card files"),
                                  QString::fromLatin1(CARD_FILE_EXTENSION)};
    return CDocTemplate(
        strings, [] { return std::make_unique<CCardDoc>(); },
        [](CDocument& document, CCmdTarget* commands) { return new CChildFrame(document, commands); },
        [this](CDocument& document, CCmdTarget& target) {
            // These handlers hold a reference to one document, so each card's target acts on its
            // own card. The casts below hold because this template creates CCardDoc objects and
            // nothing else.
            target.OnCommand(ID_FILE_SAVE, [this, &document] { m_pDocManager->OnFileSave(document); });
            target.OnCommand(ID_FILE_SAVE_AS, [this, &document] { m_pDocManager->OnFileSaveAs(document); });
            target.OnCommand(ID_FILE_CLOSE, [this, &document] { m_pDocManager->OnFileClose(document); });
            CCardDocCommands::Bind(static_cast<CCardDoc&>(document), target);
            CCardExportCommands::Bind(static_cast<CCardDoc&>(document), target);
            CCardMailCommands::Bind(static_cast<CCardDoc&>(document), target);
        });
}

void CCardApp::BindCommands()
{
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_APP_EXIT, [this] { m_pMainFrame->close(); });
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommand(ID_HELP_USER_GUIDE, [this] { OnHelpUserGuide(); });
    OnCommand(ID_HELP_HOME_PAGE, [this] { OnHelpHomePage(); });
    // The index is captured by value, so each command keeps its own. With two recent files,
    // commands 0 and 1 show names and 2 and 3 are hidden. With none, the first stays as a disabled
    // placeholder and the other three are hidden.
    for (int i = 0; i < RECENT_FILES; ++i) {
        OnCommand(
            kRecentIds[i], [this, i] { m_pDocManager->OnOpenRecentFile(i); },
            [this, i](CCmdUI& ui) {
                if (i < m_recentFiles.GetCount()) {
                    ui.SetText(m_recentFiles.GetDisplayName(i));
                } else if (i == 0) {
                    ui.SetText(tr("Recent File"));
                    ui.Enable(false);
                } else {
                    ui.SetVisible(false);
                }
            });
    }
}

void CCardApp::OpenDroppedFiles(const QStringList& paths)
{
    // A file that fails to open does not stop the ones after it.
    for (const QString& path : paths)
        m_pDocManager->OpenDocumentFile(path);
}
