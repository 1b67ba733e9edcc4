#pragma once

#include <QtCore/QString>

class CCardDoc;

// Saves the card as a template for new cards: the card file with the
// template extension and beside it its preview, panel 1 at half scale. The
// card itself keeps its name and its modified flag.
class CTemplateSaver {
public:
    // The preview's scale: 50 pixels per inch.
    static constexpr float PREVIEW_SCALE = 0.5f;

    // The chosen name with the template extension added unless it has it (in any case).
    static QString TemplatePath(const QString& chosen);
    // Writes the template and its preview at TemplatePath(chosen), the card
    // file through a save that never leaves half a file. A card file that
    // cannot be written is reported and false; a preview that cannot be
    // written is not (the template is then listed without one).
    static bool SaveTemplate(CCardDoc& doc, const QString& chosen);
    // The command: a save dialog in the user's template folder, then
    // SaveTemplate. lastFolder becomes the folder chosen. True when saved.
    static bool OnFileSaveAsTemplate(CCardDoc& doc, QString& lastFolder);
};
