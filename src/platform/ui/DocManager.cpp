/*
 * Creates, opens, saves and closes documents, with one entry in m_documents tying each document to
 * its command target and window. New and opened documents both pass through AddDocument, which
 * needs the main frame to be set. Removal runs the other way: a window's destruction calls Forget,
 * which erases the entry and with it the document. Both ways of saving end in SaveTo, and the file
 * dialogs share the last folder used.
 */
#include "platform/ui/DocManager.h"

#include "platform/core/Document.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QMdiArea>

#include <algorithm>

CDocManager::CDocManager(CDocTemplate docTemplate, CRecentFileList& recent)
    : m_template(std::move(docTemplate)), m_recent(recent)
{
    // The chooser is set on the class, not on one document, and captures this, so the destructor
    // has to clear it.
    CDocument::SetSavePathChooser([this](CDocument& document) { return AskSavePath(document); });
}

CDocManager::~CDocManager()
{
    CDocument::SetSavePathChooser({});
    CloseAllDocuments();
}

bool CDocManager::OnFileNew()
{
    std::unique_ptr<CDocument> document = m_template.CreateNewDocument();
    // The counter moves on only once the document has started. With two counted the title ends in
    // 3, and if that document refuses, the next one gets 3 again.
    document->SetTitle(m_template.GetStrings().docName + QString::number(m_nUntitled + 1));
    if (!document->OnNewDocument()) return false;
    ++m_nUntitled;
    return AddDocument(std::move(document));
}

void CDocManager::OnFileOpen()
{
    const QString folder = m_strOpenFolder.isEmpty() ? QDir::currentPath() : m_strOpenFolder;
    const QString path = CCommonDialogs::Current().GetOpenFileName(
        QCoreApplication::translate("CDocManager", "Open"), folder, m_template.GetFilter());
    if (path.isEmpty()) return;
    m_strOpenFolder = QFileInfo(path).absolutePath();
    OpenDocumentFile(path);
}

CDocument* CDocManager::OpenDocumentFile(const QString& path)
{
    // Both sides are compared as absolute paths, so a relative path finds a document already open
    // under its full one.
    const QString full = QFileInfo(path).absoluteFilePath();
    for (const Open& open : m_documents) {
        if (QFileInfo(open.document->GetPathName()).absoluteFilePath() == full) {
            if (m_pFrame != nullptr) m_pFrame->MdiArea()->setActiveSubWindow(open.frame);
            return open.document.get();
        }
    }
    std::unique_ptr<CDocument> document = m_template.CreateNewDocument();
    if (!document->OnOpenDocument(full)) return nullptr;
    document->SetPathName(full);
    // Taken before the move, because the unique_ptr is empty afterwards.
    CDocument* opened = document.get();
    if (!AddDocument(std::move(document))) return nullptr;
    AddRecent(full);
    return opened;
}

bool CDocManager::OnFileSave(CDocument& document)
{
    const QString path = document.GetPathName().isEmpty() ? AskSavePath(document) : document.GetPathName();
    return !path.isEmpty() && SaveTo(document, path);
}

bool CDocManager::OnFileSaveAs(CDocument& document)
{
    const QString path = AskSavePath(document);
    return !path.isEmpty() && SaveTo(document, path);
}

bool CDocManager::OnFileClose(CDocument& document)
{
    CMDIChildWnd* frame = FrameOf(document);
    return frame != nullptr && frame->close();
}

void CDocManager::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= m_recent.GetCount()) return;
    // A copy, because a successful open adds to the recent list while the path is still in use.
    // After a failure nothing has been added, so index can be used for the removal.
    const QString path = m_recent[index];
    if (OpenDocumentFile(path) == nullptr) {
        m_recent.Remove(index);
        emit RecentFilesChanged();
    }
}

bool CDocManager::SaveAllModified()
{
    for (const Open& open : m_documents) {
        // Stops at the first refusal; documents saved before it stay saved.
        if (!open.document->SaveModified()) return false;
    }
    return true;
}

void CDocManager::CloseAllDocuments()
{
    // Makes the close guard agree without asking.
    m_bClosingAll = true;
    while (!m_documents.empty()) {
        QPointer<CMDIChildWnd> frame = m_documents.back().frame;
        // Deleting the window emits destroyed, and Forget then erases the entry, which is what
        // shortens the loop.
        if (frame)
            delete frame.data();
        else
            m_documents.pop_back();
    }
    m_bClosingAll = false;
}

std::vector<CDocument*> CDocManager::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const Open& open : m_documents)
        documents.push_back(open.document.get());
    return documents;
}

CMDIChildWnd* CDocManager::FrameOf(const CDocument& document) const
{
    for (const Open& open : m_documents) {
        if (open.document.get() == &document) return open.frame;
    }
    return nullptr;
}

bool CDocManager::AddDocument(std::unique_ptr<CDocument> document)
{
    // Without a main frame the document is destroyed on return, as this function already owns it.
    if (m_pFrame == nullptr) return false;
    // The target is made and bound before the window, whose factory receives a pointer to it. The
    // entry then owns the target for as long as the window lives.
    auto commands = std::make_unique<CCmdTarget>();
    m_template.BindCommands(*document, *commands);
    CMDIChildWnd* frame = m_template.CreateNewFrame(*document, commands.get());
    if (frame == nullptr || !frame->LoadFrame()) {
        delete frame;
        return false;
    }
    frame->SetCloseGuard([this](CMDIChildWnd& closing) {
        return m_bClosingAll || closing.GetActiveDocument()->SaveModified();
    });
    // Forget only compares the captured address; the window is already being destroyed and must
    // not be used.
    connect(frame, &QObject::destroyed, this, [this, frame] { Forget(frame); });
    // A card saved from the question before it closes is a recent file too.
    connect(document.get(), &CDocument::Saved, this, &CDocManager::AddRecent);
    m_documents.push_back(Open{std::move(document), std::move(commands), frame});
    m_pFrame->AddChildFrame(frame);
    return true;
}

bool CDocManager::SaveTo(CDocument& document, const QString& path)
{
    // The path name and recent list change only after a successful save, so a failed Save As does
    // not move the document to the new path here.
    if (!document.OnSaveDocument(path)) return false;
    document.SetPathName(path);
    AddRecent(path);
    return true;
}

QString CDocManager::AskSavePath(CDocument& document)
{
    const QString extension = m_template.GetStrings().extension;
    QString suggested = document.GetPathName();
    if (suggested.isEmpty()) {
        const QString folder = m_strOpenFolder.isEmpty() ? QDir::currentPath() : m_strOpenFolder;
        // Folder "/cards", title "Card1" and extension ".pwc" suggest "/cards/Card1.pwc".
        suggested = QDir(folder).filePath(document.GetTitle() + extension);
    }
    QString path = CCommonDialogs::Current().GetSaveFileName(
        QCoreApplication::translate("CDocManager", "Save As"), suggested, m_template.GetFilter());
    if (path.isEmpty()) return path;
    // Only a name without a suffix is completed: "a" becomes "a.pwc", while "a.txt" stays.
    if (QFileInfo(path).suffix().isEmpty()) path += extension;
    m_strOpenFolder = QFileInfo(path).absolutePath();
    return path;
}

void CDocManager::Forget(const CMDIChildWnd* frame)
{
    // The window is gone; its document and command target go with it.
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
                                 [frame](const Open& open) { return open.frame == frame; });
    if (it != m_documents.end()) m_documents.erase(it);
}

void CDocManager::AddRecent(const QString& path)
{
    m_recent.Add(path);
    emit RecentFilesChanged();
}
