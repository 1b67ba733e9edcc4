#pragma once

#include <QtGui/QImage>

class QIODevice;

// Writes a picture as a GIF file: its opaque pixels reduced to a fixed
// palette of a 6 x 6 x 6 colour cube and 40 greys.
class GifWriter {
public:
    // False when the device does not take every byte.
    static bool Write(const QImage& image, QIODevice& device);
};
