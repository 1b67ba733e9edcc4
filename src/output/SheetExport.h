#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>

class CCardDoc;

// The export of the card's printed sheets: as picture files where the user
// asked, or as temporary pictures in a private folder that become the pages
// of a page document. The user is told how it went; success only when every
// file was written.
class CSheetExport {
public:
    // One sheet picture's pixels at scale s.
    static QSize SheetPictureSize(const CCardDoc& doc, float s);
    // Pictures (toPictures) or the page document outPath; the temporary
    // pictures are written at tempPath (a picture path whose stem the
    // document's pages are read from). True when every file was written.
    static bool ExportSheets(CCardDoc& doc, const QString& outPath, const QString& tempPath, float s,
                             bool toPictures);
    // The same with the temporary pictures in a private temporary folder.
    static bool ExportSheets(CCardDoc& doc, const QString& outPath, float s, bool toPictures);
};
