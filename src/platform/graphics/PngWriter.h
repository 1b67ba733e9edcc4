#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

class QIODevice;

// Writes pictures as PNG through libpng, tuned for speed on large card
// pictures: a low deflate level, the Sub row filter and run-length matching
// write a 300 dpi sheet about five times faster than the toolkit's default
// for a file at most a fifth larger. Pictures with alpha keep it.
struct PngSettings {
    int level = 2;      // zlib level 0-9
    int filters = 0x10; // libpng's filter bits: PNG_FILTER_SUB
    int strategy = 3;   // zlib's strategy: Z_RLE
};

class PngWriter {
public:
    using Settings = PngSettings;

    static bool Write(const QImage& image, QIODevice& device, const Settings& settings = {});
    // Writes through a save that replaces an existing file only once the whole picture is written.
    static bool Write(const QImage& image, const QString& fileName, const Settings& settings = {});
};
