/*
 * Recognises picture files by the ending of their path alone, without opening them, and decodes a
 * bitmap from the bytes of a whole file.
 */
#include "imaging/PictureFiles.h"

#include "platform/core/IsSpecialFile.h"

#include <QtCore/QFile>

#include <algorithm>

bool HasPictureExtension(const QString& path)
{
    return std::any_of(kPictureExtensions.begin(), kPictureExtensions.end(), [&](const char* extension) {
        return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
    });
}

bool HasMetafileExtension(const QString& path)
{
    return path.endsWith(QLatin1String(kMetafileExtension), Qt::CaseInsensitive);
}

std::unique_ptr<Gdiplus::Bitmap> LoadBitmapFromFile(const QString& path)
{
    if (IsSpecialFile(path)) return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = file.readAll();
    // A read that broke off part way leaves fewer bytes than the file holds; nothing is decoded
    // from it.
    if (bytes.size() != file.size()) return nullptr;
    return Gdiplus::Bitmap::FromData(bytes);
}
