/*
 * Writes a card's sheets as pictures or as one page document and tells the user about files that
 * were refused or failed. The shorter ExportSheets supplies a temporary folder when a document is
 * wanted, then hands over to the longer one. That one lets CSheetPictures draw the sheets and, for
 * a document, passes their common stem and count to ExportImagesToDocument. On both paths the
 * overwrite questions come before any drawing.
 */
#include "output/SheetExport.h"

#include "document/CardDoc.h"
#include "output/DocumentExport.h"
#include "output/Imposition.h"
#include "output/SheetPictures.h"
#include "platform/core/Prompt.h"
#include "views/PathFunctions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <exception>

namespace {

// The temporary sheet pictures' name in their private folder.
constexpr char kTemporaryName[] = "sheet";

QString Tr(const char* text)
{
    return QCoreApplication::translate("CSheetExport", text);
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Tells the user which pictures were written; true when all were.
bool ReportPictures(const std::vector<SSavedPicture>& files, const QString& outPath)
{
    // One refused or failed sheet makes the whole export unsuccessful, though the sheets already
    // written stay on disk.
    QStringList missing;
    for (const SSavedPicture& file : files) {
        if (file.result == ImageSaveResult::Declined)
            missing << Tr("%1 (not replaced)").arg(Shown(file.name));
        else if (file.result == ImageSaveResult::Failed)
            missing << Tr("%1 (could not be written)").arg(Shown(file.name));
    }
    if (!missing.isEmpty()) {
        AfxMessageBox(Tr("Not every sheet was saved:\n%1").arg(missing.join(QLatin1Char('\n'))),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    // A single sheet is named by its own file; several share a folder, so the folder is named
    // instead.
    if (files.size() == 1)
        AfxMessageBox(Tr("The sheet has been saved as %1.").arg(Shown(files.front().name)));
    else
        AfxMessageBox(Tr("The sheets have been saved in %1.").arg(Shown(GetPathFolder(outPath))));
    return true;
}

} // namespace

QSize CSheetExport::SheetPictureSize(const CCardDoc& doc, float s)
{
    const CSize size = CImposition(doc.m_nLayout, doc.m_nCardWidth, doc.m_nCardHeight).PictureSize();
    // Truncates as ScaledSide does for the composed sheets, so the page size equals the picture
    // size: a side of 825 units at scale 0.5 gives 412 pixels, not 413. Change both together.
    return {int(float(size.cx) * s), int(float(size.cy) * s)};
}

bool CSheetExport::ExportSheets(CCardDoc& doc, const QString& outPath, const QString& tempPath, float s,
                                bool toPictures)
{
    try {
        if (toPictures)
            return ReportPictures(CSheetPictures::SaveSheetImages(doc, outPath, s, true), outPath);

        // Asked here because the temporary sheets are saved without questions, and before they are
        // drawn so that a refusal costs no work.
        if (!MayWriteImageFile(outPath, true)) {
            AfxMessageBox(Tr("The page document %1 was not replaced.").arg(Shown(outPath)),
                          MB_OK | MB_ICONWARNING);
            return false;
        }
        const std::vector<SSavedPicture> sheets = CSheetPictures::SaveSheetImages(doc, tempPath, s, false);
        for (const SSavedPicture& sheet : sheets) {
            // The document needs every sheet, so the first one not written ends the export before
            // outPath is touched.
            if (sheet.result == ImageSaveResult::Written) continue;
            // The picture's own failure has been shown.
            AfxMessageBox(Tr("The page document %1 was not written.").arg(Shown(outPath)),
                          MB_OK | MB_ICONERROR);
            return false;
        }
        const QSize size = SheetPictureSize(doc, s);
        // Cuts a four-character extension off tempPath: sheet.png becomes sheet, the stem to which
        // the sheet numbers 1, 2 were added. A longer or shorter extension would give a wrong
        // stem.
        return ExportImagesToDocument(size.width(), size.height(), s, outPath,
                                      tempPath.left(tempPath.size() - 4), int(sheets.size()));
    } catch (const std::exception&) {
        AfxMessageBox(CCardDoc::SharedErrorText(), MB_OK | MB_ICONERROR);
        return false;
    }
}

bool CSheetExport::ExportSheets(CCardDoc& doc, const QString& outPath, float s, bool toPictures)
{
    if (toPictures) return ExportSheets(doc, outPath, QString(), s, true);
    // The folder and its pictures are deleted when this object goes out of scope, which is after
    // the export below has returned, also when that fails.
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/plaitwork-export-XXXXXX"));
    if (!folder.isValid()) {
        AfxMessageBox(Tr("No temporary folder could be made for the sheets of the page document."),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    return ExportSheets(
        doc, outPath, folder.filePath(QLatin1String(kTemporaryName) + QLatin1String(kSheetPictureExtension)),
        s, false);
}
