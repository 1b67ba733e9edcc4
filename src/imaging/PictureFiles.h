#pragma once

#include "platform/graphics/Bitmap.h"

#include <QtCore/QString>

#include <array>
#include <memory>

// The picture files the program reads: six four-character extensions and
// one of five characters, the Windows metafile's among them.
inline constexpr std::array<const char*, 7> kPictureExtensions = {".bmp", ".jpg", ".gif", ".png",
                                                                  ".tif", ".wmf", ".jpeg"};
inline constexpr const char* kMetafileExtension = ".wmf";

// Whether the path ends, in any case, in one of the seven extensions.
bool HasPictureExtension(const QString& path);
// Whether it ends in the metafile extension, which a metafile player renders.
bool HasMetafileExtension(const QString& path);

// The picture decoded from the whole file, or null when the file cannot be
// read or decoded or is not a regular file (metafiles are not decoded here).
std::unique_ptr<Gdiplus::Bitmap> LoadBitmapFromFile(const QString& path);
