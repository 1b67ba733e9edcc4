/*
 * Names picture files, asks before replacing them, encodes them and reports failures.
 * SaveImageFile runs these steps in that order and stops at the first that says no. The quiet
 * variant skips naming, question and report, and both end in the same encoder lookup and write.
 */
#include "output/ImageFiles.h"

#include "platform/core/Prompt.h"
#include "platform/graphics/Bitmap.h"
#include "views/PathFunctions.h"

#include <QtCore/QFileInfo>

#include <array>
#include <utility>

using namespace Gdiplus;

namespace {

// Recognised extensions, the first the one whose encoder writes previews.
constexpr std::array<std::pair<const char*, const char*>, 7> kEncoderByExtension = {{
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"bmp", "image/bmp"},
    {"gif", "image/gif"},
    {"tif", "image/tiff"},
    {"tiff", "image/tiff"},
}};
constexpr char kDefaultMimeType[] = "image/png";

bool WriteWithEncoder(const QString& fileName, const Bitmap& picture, const QString& mimeType)
{
    CLSID encoder{};
    // A negative result means that no encoder was found for the type; it counts as a failed write,
    // and Save is not called.
    if (FindImageEncoder(mimeType, &encoder) < 0) return false;
    return picture.Save(fileName, encoder) == Ok;
}

} // namespace

QString ImageFileName(const QString& path, int number)
{
    // A file without a number is the one the user named, dots and all.
    if (number < 0) return path;
    // With number 2, card.png becomes card2.png and a plain card becomes card2. Zero is a number
    // too and gives card0.png.
    const QString extension = GetPathExtension(path);
    QString name = extension.isEmpty() ? path : GetPathStem(path);
    name += QString::number(number);
    if (!extension.isEmpty()) name += QLatin1Char('.') + extension;
    return name;
}

QString ImageMimeType(const QString& extension)
{
    const QString lower = extension.toLower();
    for (const auto& [name, mimeType] : kEncoderByExtension)
        if (lower == QLatin1String(name)) return QString::fromLatin1(mimeType);
    return QString::fromLatin1(kDefaultMimeType);
}

bool MayWriteImageFile(const QString& name, bool askOverwrite)
{
    // Without askOverwrite the disk is not even looked at.
    if (!askOverwrite || !QFileInfo::exists(name)) return true;
    const QString question =
        QStringLiteral("The file %1 already exists.\nDo you want to replace it?").arg(name);
    return AfxMessageBox(question, MB_YESNO | MB_ICONINFORMATION) != IDNO;
}

bool WriteImageFile(const QString& name, const Bitmap& picture, const QString& extension)
{
    return WriteWithEncoder(name, picture, ImageMimeType(extension));
}

void ReportImageFileFailure(const QString& name)
{
    AfxMessageBox(QStringLiteral("The picture could not be saved as %1.").arg(name), MB_OK);
}

ImageSaveResult SaveImageFile(const QString& path, const Bitmap& picture, int number, bool askOverwrite)
{
    const QString name = ImageFileName(path, number);
    if (!MayWriteImageFile(name, askOverwrite)) return ImageSaveResult::Declined;
    // For a path without an extension the empty string selects PNG, so card with number 2 is
    // written as PNG data to card2, with no extension added.
    if (WriteImageFile(name, picture, GetPathExtension(path))) return ImageSaveResult::Written;
    ReportImageFileFailure(name);
    return ImageSaveResult::Failed;
}

bool SaveImageFileQuietly(const QString& path, const Bitmap& picture)
{
    // Takes the table's first entry, so reordering the table would change the format written here.
    return WriteWithEncoder(path, picture, QString::fromLatin1(kEncoderByExtension.front().second));
}
