#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

// Writes a picture as a GIF file: its opaque pixels reduced to a fixed
// palette of a 6 x 6 x 6 colour cube and 40 greys.
class GifWriter {
public:
    // False when the file cannot be written.
    static bool Write(const QImage& image, const QString& fileName);
};
