#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

// Writes a picture as a GIF file: reduced to the web palette of 216
// colours, the first fully transparent pixel colour kept as transparent.
class GifWriter {
public:
    // False when the file cannot be written.
    static bool Write(const QImage& image, const QString& fileName);
};
