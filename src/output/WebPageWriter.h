#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class CCardDoc;

// Saves the card as a web page: the page is made from a web page template
// beside the program, whose placeholders {{PANEL1}} to {{PANEL4}} stand for
// the links to the panels' pictures, written beside the page as the page's
// name stem followed by the panel number and ".png". A flat card has a
// template of its own with the first two placeholders.
class CWebPageWriter {
public:
    static constexpr int PLACEHOLDER_COUNT = 4;

    // The web page template for a card of panelCount panels.
    static QString TemplatePath(int panelCount);
    // The page text: every placeholder of templateText replaced, in one pass,
    // by the link to its panel's picture (stem followed by the panel number
    // and ".png"), percent-encoded and HTML-escaped, so no name can break
    // the page or bring a placeholder back.
    static QString FillTemplate(const QString& templateText, const QString& stem);
    // The page's file: the chosen name with typeExtension added unless it
    // ends in one of the two page extensions.
    static QString PagePath(const QString& chosen, const QString& typeExtension);
    // The name stem the pictures are named after: the page's file name up to its first dot.
    static QString PageStem(const QString& pagePath);

    // Writes the page outPath from the template (read keeping its line
    // breaks) through a save that never leaves half a file; templatePath
    // empty: the card's own. A missing template writes nothing; every
    // failure is reported and gives false.
    static bool WriteWebPage(const CCardDoc& doc, const QString& outPath, const QString& templatePath = {});
    // The page and its panel pictures (each with an overwrite question),
    // then a message naming the files written. True when every file was.
    static bool SaveWebPage(CCardDoc& doc, const QString& outPath, const QString& templatePath = {});
    // The command: a save dialog in lastFolder, then SaveWebPage. lastFolder
    // becomes the folder chosen. True when every file was written.
    static bool OnFileSaveAsWebPage(CCardDoc& doc, QString& lastFolder);
};
