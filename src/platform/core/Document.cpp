/*
 * Carries a document through new, open, save and close, turning a CException raised while opening
 * or saving into a message box and a false result. DoFileSave settles on a path, OnSaveDocument
 * writes it through Serialize, and only after that succeeds are path and title updated.
 * SaveModified can lead into that same save. Subclasses supply the data by overriding Serialize
 * and DeleteContents, which do nothing here.
 */
#include "platform/core/Document.h"

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IsSpecialFile.h"
#include "platform/core/Prompt.h"
#include "platform/core/SaveFileAtomically.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <new>

namespace {

// One chooser serves all documents; as a function-local static it is built on first use, so
// installing it early is fine.
CDocument::SavePathChooser& Chooser()
{
    static CDocument::SavePathChooser chooser;
    return chooser;
}

CFileException OpenFailure(const QFileDevice& file)
{
    const auto cause = file.error() == QFileDevice::OpenError && !QFileInfo::exists(file.fileName())
                           ? CFileException::fileNotFound
                           : CFileException::accessDenied;
    return CFileException(cause, file.errorString());
}

// Runs work, turning a failed allocation into the framework's memory exception.
template <typename Work> void WithMemoryException(Work work)
{
    // The callers catch only CException, so a bare std::bad_alloc would pass them by.
    try {
        work();
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}

} // namespace

CDocument::CDocument(QObject* parent) : QObject(parent) {}

CDocument::~CDocument() = default;

void CDocument::SetModifiedFlag(bool modified)
{
    if (m_bModified == modified) return;
    m_bModified = modified;
    emit ModifiedChanged(modified);
}

void CDocument::SetPathName(const QString& path)
{
    m_strPathName = path;
    SetTitle(QFileInfo(path).fileName());
}

void CDocument::SetTitle(const QString& title)
{
    if (m_strTitle == title) return;
    m_strTitle = title;
    emit TitleChanged(title);
}

void CDocument::UpdateAllViews(QObject* sender, long hint, const void* pHint)
{
    emit ViewsUpdated(sender, hint, pHint);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path)
{
    QFile file(path);
    try {
        if (IsSpecialFile(path)) throw CFileException(CFileException::accessDenied, SpecialFileMessage(path));
        if (!file.open(QIODevice::ReadOnly)) throw OpenFailure(file);
        DeleteContents();
        WithMemoryException([&] {
            CArchive ar(&file, CArchive::load);
            Serialize(ar);
        });
    } catch (const CException& e) {
        // Drops whatever Serialize had read before it failed. This also runs when the file never
        // opened, so the earlier contents are gone either way.
        DeleteContents();
        SetModifiedFlag(false);
        ReportSaveLoadException(path, e, false);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    EndPendingEdits();
    try {
        WithMemoryException([&] {
            SaveFileAtomically(path, [&](QIODevice& device) {
                CArchive ar(&device, CArchive::store);
                Serialize(ar);
                // The archive's destructor would swallow a write failure; Flush throws it here,
                // inside the callback, so the save fails.
                ar.Flush();
            });
        });
    } catch (const CException& e) {
        ReportSaveLoadException(path, e, true);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

void CDocument::EndPendingEdits()
{
    emit EndingEdits();
}

bool CDocument::SaveModified()
{
    // Ending an edit may itself modify the document, so this comes before the flag is tested.
    EndPendingEdits();
    if (!IsModified()) return true;
    const QString name = m_strTitle.isEmpty() ? tr("Untitled") : m_strTitle;
    switch (AfxMessageBox(tr("Save changes to %1?").arg(name), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return DoFileSave();
    default:
        return true;
    }
}

bool CDocument::DoFileSave()
{
    QString path = m_strPathName;
    if (path.isEmpty()) {
        if (Chooser()) path = Chooser()(*this);
        if (path.isEmpty()) return false;
    }
    if (!OnSaveDocument(path)) return false;
    // A document without a path stays without one when its first save fails, so the next attempt
    // asks again.
    SetPathName(path);
    emit Saved(path);
    return true;
}

void CDocument::SetSavePathChooser(SavePathChooser chooser)
{
    Chooser() = std::move(chooser);
}

void CDocument::ReportSaveLoadException(const QString& path, const CException& e, bool saving)
{
    const QString text = saving ? tr("Could not save %1.") : tr("Could not open %1.");
    // Joined on after arg() has run, so a %1 inside the message is left alone. Saving /tmp/a.dat
    // with the message "disk full" shows "Could not save a.dat." and "disk full" on the next line.
    const QString detail = e.Message().isEmpty() ? QString() : QStringLiteral("\n") + e.Message();
    AfxMessageBox(text.arg(QFileInfo(path).fileName()) + detail, MB_OK | MB_ICONERROR);
}
