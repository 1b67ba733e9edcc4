/*
 * Encodes a picture as a single-image GIF through giflib. The picture is dithered to a fixed
 * palette, the palette is copied into a giflib colour map, and the rows are then written through a
 * callback to the device. The deleters free the map and close the encoder on each early return.
 */
#include "platform/graphics/GifWriter.h"

#include <QtCore/QIODevice>
#include <QtCore/QList>

#include <gif_lib.h>

#include <memory>

namespace {

// A 6 x 6 x 6 colour cube and 40 greys: 256 colours.
QList<QRgb> Palette()
{
    QList<QRgb> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(r * 51, g * 51, b * 51));
    for (int i = 0; i < 40; ++i) {
        // The greys run from 6 to 240 in steps of 6; black and white are in the cube already.
        const int v = 6 + i * 6;
        palette.append(qRgb(v, v, v));
    }
    return palette;
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

// giflib's output function: the bytes go to the device given as user data.
int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    // A failed or short write gives a count other than length, by which giflib notices the error.
    return int(device->write(reinterpret_cast<const char*>(bytes), length));
}

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

bool GifWriter::Write(const QImage& image, QIODevice& device)
{
    if (image.isNull()) return false;
    const QList<QRgb> palette = Palette();
    // Going through RGB32 drops alpha before the colours are matched to the palette.
    const QImage indexed = image.convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    if (indexed.isNull()) return false;

    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(256, nullptr));
    if (!map) return false;
    for (int i = 0; i < 256; ++i) {
        // Entries beyond the image's colour table become black, so all 256 are set.
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : 0;
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&device, WriteToDevice, &error));
    if (!gif) return false;
    const int w = indexed.width();
    const int h = indexed.height();
    if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, map.get()) == GIF_ERROR) return false;
    if (EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) == GIF_ERROR) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = const_cast<GifPixelType*>(indexed.constScanLine(y));
        if (EGifPutLine(gif.get(), row, w) == GIF_ERROR) return false;
    }
    // Released first, so that the deleter doesn't close it a second time. Closing writes the end
    // of the file and can fail too, so its result decides the return value.
    GifFileType* raw = gif.release();
    return EGifCloseFile(raw, &error) == GIF_OK;
}
