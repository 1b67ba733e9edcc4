#pragma once

#include "platform/core/ColorTypes.h"

#include <QtCore/QByteArrayView>
#include <QtGui/QImage>

// Device-independent bitmaps as metafile records carry them.
namespace MetafileDib {

// The largest picture decoded: each side and the pixel count are capped so a
// hostile header cannot ask for more memory than a picture needs.
inline constexpr int kMaxSide = 16384;
inline constexpr qint64 kMaxPixels = qint64(4096) * 4096;

// Decodes a packed bitmap (BITMAPINFOHEADER or BITMAPCOREHEADER, colour
// table, rows) as RGB32, top row first. Uncompressed 1, 4, 8, 16, 24 and 32
// bits and bit-field masks are read; a colour table of palette indices, a
// compressed bitmap, a size past the cap or rows past the bytes give a null
// image.
QImage Decode(QByteArrayView dib, int colorUsage);

// Decodes the device-dependent bitmap of a pattern brush record (a 14-byte
// bitmap header, 18 reserved bytes, rows). A monochrome bitmap takes
// foreground for its 0 bits and background for its 1 bits.
QImage DecodeBitmap16(QByteArrayView record, COLORREF foreground, COLORREF background);

} // namespace MetafileDib
