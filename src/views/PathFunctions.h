#pragma once

#include "platform/graphics/Clsid.h"

#include <QtCore/QString>

#include <memory>

// Cutting file paths into pieces. Paths use '/'. The extension and the stem
// come from the last path component only, so a dotted folder (~/.local,
// /opt/app.1) is never cut.

// The text after the last '.' of the file name; empty when the only dot is
// the path's first character or there is none.
QString GetPathExtension(const QString& path);
// The text before the last '/'; empty when there is none after the first character.
QString GetPathFolder(const QString& path);
// The text after the last '/'; empty when there is none after the first
// character, so a bare file name gives an empty result.
QString GetPathFileName(const QString& path);
// The path up to the first '.' of its file name; empty when the file name has no dot.
QString GetPathStem(const QString& path);

// The text as a zero-terminated wide-character string.
std::unique_ptr<wchar_t[]> ToWideString(const QString& text);

// The index of the first picture encoder of that MIME type (exact,
// case-sensitive) among "image/bmp", "image/jpeg", "image/gif", "image/tiff"
// and "image/png", its identifier copied to clsid; -1 and clsid untouched
// when none matches.
int FindImageEncoder(const QString& mimeType, CLSID* clsid);
