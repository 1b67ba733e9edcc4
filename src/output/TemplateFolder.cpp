/*
 * Decides where template cards and their previews lie, and lists the templates found there.
 * FindTemplates runs FindTemplatesIn over the program's folder and then the user's, and marks each
 * entry with its origin.
 */
#include "output/TemplateFolder.h"

#include "document/CardDoc.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

QString TemplateExtension()
{
    return QString::fromLatin1(CARD_FILE_EXTENSION);
}

QString PreviewSuffix()
{
    return QStringLiteral(".png");
}

QString ShippedTemplateFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/templates");
}

// Only builds the path; the folder need not exist until a template is saved.
QString UserTemplateFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/templates");
}

QString TemplatePreviewPath(const QString& cardPath)
{
    const QString extension = TemplateExtension();
    const bool isTemplate = cardPath.endsWith(extension, Qt::CaseInsensitive);
    // Cuts the extension in any case, so Rose.PWC gives Rose.png; a path without it just gets the
    // suffix added.
    return (isTemplate ? cardPath.left(cardPath.size() - extension.size()) : cardPath) + PreviewSuffix();
}

std::vector<STemplateEntry> FindTemplatesIn(const QString& folder, bool shipped)
{
    std::vector<STemplateEntry> entries;
    const QDir dir(folder);
    // A folder that does not exist gives an empty list, so a user without saved templates needs no
    // special case.
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    const QString extension = TemplateExtension();
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // A file named by the bare extension would have an empty template name, so it is passed
        // over.
        if (name.size() <= extension.size() || !name.endsWith(extension, Qt::CaseInsensitive)) continue;
        entries.push_back({name.left(name.size() - extension.size()), file.absoluteFilePath(), shipped});
    }
    return entries;
}

std::vector<STemplateEntry> FindTemplates()
{
    std::vector<STemplateEntry> entries = FindTemplatesIn(ShippedTemplateFolder(), true);
    // A name present in both folders is listed twice, told apart by path and shipped.
    for (STemplateEntry& entry : FindTemplatesIn(UserTemplateFolder(), false))
        entries.push_back(std::move(entry));
    return entries;
}
