/*
 * Builds a web page for a card by filling an HTML template with links to the panel pictures, then
 * saves those pictures next to it. The command settles the file name, SaveWebPage runs the two
 * steps and reports, and WriteWebPage makes the page alone. Links and picture files both take
 * their names from PageStem, which keeps them matching.
 */
#include "output/WebPageWriter.h"

#include "document/CardDoc.h"
#include "output/CardPictures.h"
#include "platform/core/Prompt.h"
#include "platform/core/SaveFileAtomically.h"
#include "platform/ui/CommonDialogs.h"
#include "views/PathFunctions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

#include <array>

namespace {

const QString kTemplate = QStringLiteral("/data/webpage.html");
const QString kFlatTemplate = QStringLiteral("/data/webpage-flat.html");
const QString kPictureExtension = QStringLiteral(".png");

struct PageType {
    const char* text;
    const char* extension;
};
// The order matters: the position of the type picked in the dialog is used as an index here, and
// the first entry is the default.
constexpr std::array<PageType, 2> kPageTypes = {{
    {"Web page (*.html)", "html"},
    {"Web page, short extension (*.htm)", "htm"},
}};

QString Tr(const char* text)
{
    return QCoreApplication::translate("CWebPageWriter", text);
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The base path for the pictures, without panel numbers: /cards/rose.v2.html gives
// /cards/rose.png.
QString PicturePath(const QString& pagePath)
{
    return GetPathFolder(pagePath) + QLatin1Char('/') + CWebPageWriter::PageStem(pagePath) +
           kPictureExtension;
}

} // namespace

QString CWebPageWriter::TemplatePath(int panelCount)
{
    // Two panels mean a flat card; every other count takes the folded card's template.
    return QCoreApplication::applicationDirPath() + (panelCount == 2 ? kFlatTemplate : kTemplate);
}

QString CWebPageWriter::FillTemplate(const QString& templateText, const QString& stem)
{
    // Only the digits 1 to 4 match, so {{PANEL5}} would stay in the page as plain text.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{PANEL([1-4])\\}\\}"));
    QString page;
    // The end of the last placeholder handled; the text between it and the next match is copied
    // unchanged.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(templateText)) {
        page += QStringView(templateText).mid(done, match.capturedStart() - done);
        const QString picture = stem + match.captured(1) + kPictureExtension;
        // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing: stem "my
        // card" and panel 1 give my%20card1.png.
        page += QString::fromLatin1(QUrl::toPercentEncoding(picture)).toHtmlEscaped();
        done = match.capturedEnd();
    }
    // The text after the last placeholder, or the whole template when it has none.
    page += QStringView(templateText).mid(done);
    return page;
}

QString CWebPageWriter::PagePath(const QString& chosen, const QString& typeExtension)
{
    const QString extension = GetPathExtension(chosen).toLower();
    for (const PageType& type : kPageTypes)
        if (extension == QLatin1String(type.extension)) return chosen;
    // Another ending is kept as part of the name: rose.v2 with htm becomes rose.v2.htm.
    return chosen + QLatin1Char('.') + typeExtension;
}

QString CWebPageWriter::PageStem(const QString& pagePath)
{
    const QString name = QFileInfo(pagePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // Cutting at the first dot, not the last, makes rose.v2.html yield rose. A name without a dot
    // is its own stem.
    return dot < 0 ? name : name.left(dot);
}

bool CWebPageWriter::WriteWebPage(const CCardDoc& doc, const QString& outPath, const QString& templatePath)
{
    const QString source = templatePath.isEmpty() ? TemplatePath(doc.PanelCount()) : templatePath;
    QFile templateFile(source);
    if (!templateFile.open(QIODevice::ReadOnly)) {
        AfxMessageBox(
            Tr("The web page template %1 is missing, so no web page was written.").arg(Shown(source)),
            MB_OK | MB_ICONERROR);
        return false;
    }
    // The stem comes from outPath, not from the template, so the links fit the pictures
    // SaveWebPage stores beside that page. Text is UTF-8 on reading and writing.
    const QString page = FillTemplate(QString::fromUtf8(templateFile.readAll()), PageStem(outPath));
    QString error;
    if (!SaveBytesAtomically(outPath, page.toUtf8(), &error)) {
        AfxMessageBox(Tr("The web page %1 could not be written.\n%2").arg(Shown(outPath), error),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

bool CWebPageWriter::SaveWebPage(CCardDoc& doc, const QString& outPath, const QString& templatePath)
{
    // Without a page no pictures are written and no overwrite questions about them are asked;
    // WriteWebPage has already told the user why.
    if (!WriteWebPage(doc, outPath, templatePath)) return false;
    QStringList written{Shown(outPath)};
    QStringList missing;
    for (const SSavedPicture& file : CCardPictures::SavePanelImages(doc, PicturePath(outPath), 1.0f)) {
        // Refused and failed pictures are listed alike. The page stays on disk in either case, but
        // the result is false.
        if (file.result == ImageSaveResult::Written)
            written << Shown(file.name);
        else
            missing << Shown(file.name);
    }
    QString text = Tr("The web page has been saved. Files written:\n%1").arg(written.join(QLatin1Char('\n')));
    if (!missing.isEmpty()) {
        text += Tr("\n\nNot written, so the page will miss them:\n%1").arg(missing.join(QLatin1Char('\n')));
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        return false;
    }
    AfxMessageBox(text);
    return true;
}

bool CWebPageWriter::OnFileSaveAsWebPage(CCardDoc& doc, QString& lastFolder)
{
    QStringList types;
    for (const PageType& type : kPageTypes)
        types << Tr(type.text);
    // Goes in as the preselected type and comes back as the one the user picked.
    QString chosenType = types.front();
    const QString chosen = CCommonDialogs::Current().GetSaveFileName(
        Tr("Save as Web Page"), CCommonDialogs::InFolder(lastFolder), types.join(QStringLiteral(";;")),
        &chosenType);
    if (chosen.isEmpty()) return false;
    lastFolder = QFileInfo(chosen).absolutePath();
    // A type text not found in the list gives -1, which is raised to 0, so html is used.
    const qsizetype type = std::max<qsizetype>(0, types.indexOf(chosenType));
    const QString page = PagePath(chosen, QString::fromLatin1(kPageTypes[std::size_t(type)].extension));
    // The file dialog asked about the name chosen, not about the one with the extension added.
    if (page != chosen && !MayWriteImageFile(page, true)) return false;
    // Takes the completed name, so the page and the picture stem come from the file the user
    // agreed to.
    return SaveWebPage(doc, page);
}
