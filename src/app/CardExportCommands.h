#pragma once

#include <QtCore/QString>

class CCardDoc;
class CCmdTarget;
class QWidget;

// The card's commands that write it in other forms: the export of the
// printed sheets as pictures or as a page document, saving as a template
// and as a web page; and the print choice the canvas's print command asks
// first: print, or export a page document.
class CCardExportCommands {
public:
    static void Bind(CCardDoc& document, CCmdTarget& target);

    static void OnFileExportSheetPictures(CCardDoc& doc);
    static void OnFileExportDocument(CCardDoc& doc);
    // The export dialog with path and extension preset, then the export.
    static void DoExportSheets(CCardDoc& doc, const QString& path, const QString& extension);
    static void OnFileSaveAsTemplate(CCardDoc& doc);
    static void OnFileSaveAsWebPage(CCardDoc& doc);
    // The print command: the print choice, then printing through the print
    // dialog (over parent) or the page-document export.
    static void OnFilePrint(CCardDoc& doc, QWidget* parent = nullptr);
};
