/*
 * Saves a card as a template: the card is serialized into memory, written to its file in one
 * atomic step, and then its preview picture is made beside it. The menu command picks the name and
 * settles overwriting before SaveTemplate does the writing.
 */
#include "output/TemplateSaver.h"

#include "document/CardDoc.h"
#include "output/CardPictures.h"
#include "output/ImageFiles.h"
#include "output/TemplateFolder.h"
#include "platform/core/Archive.h"
#include "platform/core/Prompt.h"
#include "platform/core/SaveFileAtomically.h"
#include "platform/ui/CommonDialogs.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <exception>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CTemplateSaver", text);
}

// The card as its file keeps it.
QByteArray CardBytes(CCardDoc& doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The explicit Flush lets a write failure be thrown; the archive's destructor would
        // swallow it. The buffer is read only after the archive is gone.
        CArchive ar(&buffer, CArchive::store);
        doc.Serialize(ar);
        ar.Flush();
    }
    return buffer.data();
}

} // namespace

QString CTemplateSaver::TemplatePath(const QString& chosen)
{
    const QString extension = TemplateExtension();
    // The length test treats a bare ".pwc" as a name without extension, giving ".pwc.pwc".
    return chosen.endsWith(extension, Qt::CaseInsensitive) && chosen.size() > extension.size()
               ? chosen
               : chosen + extension;
}

bool CTemplateSaver::SaveTemplate(CCardDoc& doc, const QString& chosen)
{
    const QString path = TemplatePath(chosen);
    QString error;
    bool written = false;
    try {
        // CardBytes finishes before the save starts, so a card that fails to serialize leaves an
        // existing template as it was.
        written = SaveBytesAtomically(path, CardBytes(doc), &error);
    } catch (const std::exception&) {
        error = CCardDoc::SharedErrorText();
    }
    if (!written) {
        AfxMessageBox(
            Tr("The template %1 could not be saved.\n%2").arg(QDir::toNativeSeparators(path), error),
            MB_OK | MB_ICONERROR);
        return false;
    }
    // Made last, so a failed card save does not replace the preview of the older template.
    CCardPictures::ExportPanelImages(doc, TemplatePreviewPath(path), PREVIEW_SCALE, true);
    return true;
}

bool CTemplateSaver::OnFileSaveAsTemplate(CCardDoc& doc, QString& lastFolder)
{
    const QString folder = UserTemplateFolder();
    // The dialog opens in this folder, which may not exist before the first template is saved.
    QDir().mkpath(folder);
    const QString filter = Tr("Card templates (*%1)").arg(TemplateExtension());
    const QString chosen = CCommonDialogs::Current().GetSaveFileName(
        Tr("Save as Template"), CCommonDialogs::InFolder(folder), filter);
    if (chosen.isEmpty()) return false;
    // Set before the next question, so the folder is remembered even when the user then refuses or
    // the save fails.
    lastFolder = QFileInfo(chosen).absolutePath();
    // The file dialog asked about the name chosen, not about the one with the extension added.
    if (TemplatePath(chosen) != chosen && !MayWriteImageFile(TemplatePath(chosen), true)) return false;
    // SaveTemplate applies TemplatePath again to the same name, so it arrives at the path just
    // asked about.
    return SaveTemplate(doc, chosen);
}
