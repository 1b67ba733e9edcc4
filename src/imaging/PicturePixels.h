#pragma once

#include <QtGui/QImage>

class CArchive;

// The pixel block of pictures and backgrounds in card files: int width,
// int height, then the rows from the top, each pixel the bytes alpha, red,
// green, blue.
namespace PicturePixels {

void Write(CArchive& ar, const QImage& pixels);
// Checks the size against the bytes left before anything is allocated;
// throws CArchiveException on a short or negative block, CMemoryException
// when the pixels cannot be held.
QImage Read(CArchive& ar);

} // namespace PicturePixels
