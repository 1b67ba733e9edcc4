#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Card files and the clipboard's plain text keep strings in Windows-1252.
namespace Windows1252 {

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// value, as Windows does, so every byte string round-trips.
QString Decode(const QByteArray& bytes);
QString Decode(const char* data, qsizetype size);

// True when every character of text has a Windows-1252 byte.
bool CanEncode(const QString& text);

// Encodes text; a character without a byte becomes '?'. When ok is given it
// tells whether the encoding was exact.
QByteArray Encode(const QString& text, bool* ok = nullptr);

} // namespace Windows1252
