#pragma once

#include "app/StartupPreload.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/RecentFileList.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class CDocManager;
class CDocument;
class CMainFrame;

// The number as the program writes it into file names and texts.
QString IntToString(int number);

// The application: it registers the card document type, makes and shows
// the main frame and runs the command line, which opens a new card unless
// it names a card file. It answers File New and Open, the recent files,
// Exit, the About box, the user guide and the home page. One exists at a
// time, after the QApplication.
class CCardApp : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    // Prints document (on printer, or the default printer when empty).
    using PrintHandler = std::function<void(CDocument& document, const QString& printer)>;

    static constexpr int RECENT_FILES = 4;
    // The frame title, the active card's name follows it.
    static const QString FRAME_TITLE;

    CCardApp();
    ~CCardApp() override;

    // The start-up; false ends the program. args without the program's name.
    bool InitInstance(const QStringList& args);
    int ExitInstance();
    bool ProcessShellCommand(const CCommandLineInfo& info);

    void OnFileNew();
    void OnFileOpen();
    void OnAppAbout();
    void OnHelpUserGuide();
    void OnHelpHomePage();

    // The one application, or null.
    static CCardApp* Get();
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CDocManager* GetDocManager() const { return m_pDocManager.get(); }

    // The folder the program's file lies in.
    static QString ProgramFolder();
    static QString UserGuidePath();
    // The home-page address: a setting whose default is the user guide.
    static QString HomePageAddress();

    // The printing that /p and /pt ask for; without one they open and close the card.
    static void SetPrintHandler(PrintHandler handler);

    // The folder the save dialogs of mail, export and template open in.
    QString m_strLastFolder;

private:
    CDocTemplate MakeCardTemplate();
    void BindCommands();
    void OpenDroppedFiles(const QStringList& paths);
    bool PrintFromCommandLine(const CCommandLineInfo& info);

    std::unique_ptr<CStartupPreload> m_pPreload;
    CRecentFileList m_recentFiles;
    std::unique_ptr<CDocManager> m_pDocManager;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
