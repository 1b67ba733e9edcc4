#pragma once

#include "platform/core/Document.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/RecentFileList.h"

#include <QtCore/QObject>

#include <memory>
#include <vector>

class CMDIChildWnd;
class CMDIFrameWnd;

// The open documents of the one template, each shown in one window of the
// main frame: File New, Open, Save, Save As and Close, the question whether
// to save changes before a document closes, and the recent-file list.
// The manager owns the documents; each lives as long as its window.
class CDocManager : public QObject {
    Q_OBJECT
public:
    // recent is the program's recent-file list (not owned).
    CDocManager(CDocTemplate docTemplate, CRecentFileList& recent);
    ~CDocManager() override;

    // The main frame the documents' windows open in (not owned).
    void SetMainFrame(CMDIFrameWnd* frame) { m_pFrame = frame; }

    // A new document in a new window; false when the document refused to
    // start (its reason has been shown).
    bool OnFileNew();
    // Asks for a file and opens it.
    void OnFileOpen();
    // Opens path (or activates the window that already shows it). Null
    // when it cannot be read; the error has been shown.
    CDocument* OpenDocumentFile(const QString& path);
    // Saves to the document's file, asking for one when it has none.
    bool OnFileSave(CDocument& document);
    // Asks for a file and saves there.
    bool OnFileSaveAs(CDocument& document);
    // Closes the document's window, asking first when it is modified.
    bool OnFileClose(CDocument& document);
    // Opens recent-file entry index; an entry that cannot be opened is dropped.
    void OnOpenRecentFile(int index);

    // Asks about every modified document; false when the user cancels.
    bool SaveAllModified();
    // Closes every document without asking.
    void CloseAllDocuments();

    int GetOpenDocumentCount() const { return int(m_documents.size()); }
    std::vector<CDocument*> GetDocuments() const;
    CMDIChildWnd* FrameOf(const CDocument& document) const;
    const CDocTemplate& GetTemplate() const { return m_template; }
    CRecentFileList& RecentFiles() { return m_recent; }

signals:
    void RecentFilesChanged();

private:
    struct Open {
        std::unique_ptr<CDocument> document;
        std::unique_ptr<CCmdTarget> commands;
        CMDIChildWnd* frame; // owned by the MDI area; the entry goes when it does
    };

    // Shows document in a new window and takes it over; false when the
    // window cannot be built.
    bool AddDocument(std::unique_ptr<CDocument> document);
    bool SaveTo(CDocument& document, const QString& path);
    QString AskSavePath(CDocument& document);
    void Forget(const CMDIChildWnd* frame);
    void AddRecent(const QString& path);

    CDocTemplate m_template;
    CMDIFrameWnd* m_pFrame = nullptr;
    CRecentFileList& m_recent;
    std::vector<Open> m_documents;
    int m_nUntitled = 0;
    bool m_bClosingAll = false;
    QString m_strOpenFolder;
};
