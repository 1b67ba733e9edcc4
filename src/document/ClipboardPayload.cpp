/*
 * Turns an element list into clipboard bytes and back by running the card file's own element code
 * over an in-memory archive.
 */
#include "document/ClipboardPayload.h"

#include "document/CardDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveVersion.h"

#include <QtCore/QBuffer>

QString CClipboardPayload::Format()
{
    return QStringLiteral("application/x-plaitwork-card-elements");
}

QByteArray CClipboardPayload::Write(const CCardElementRefList& elements)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::store);
        CCardDoc::WriteElements(ar, elements);
        // Flushed, and the archive destroyed, before bytes is returned, so the result holds all
        // that was written.
        ar.Flush();
    }
    return bytes;
}

CCardElementList CClipboardPayload::Read(const QByteArray& bytes)
{
    // Elements on the clipboard are always in the current layout, even
    // while an older card is being read.
    struct VersionScope {
        // Initialised before the constructor's body runs, so it catches the old version; the
        // destructor restores it even when ReadElements throws.
        int saved = g_nArchiveVersion;
        VersionScope() { g_nArchiveVersion = CURRENT_FILE_VERSION; }
        ~VersionScope() { g_nArchiveVersion = saved; }
    } version;
    CArchive ar(bytes);
    return CCardDoc::ReadElements(ar);
}
