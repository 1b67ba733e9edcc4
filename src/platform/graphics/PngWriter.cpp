/*
 * Encodes a QImage as an 8-bit PNG through libpng, row by row into a QIODevice. The device
 * overload brings the pixels into a layout libpng can take, installs the callbacks and runs
 * WriteRows. A failed device write travels from OnWrite through png_error and OnError back to the
 * setjmp in WriteRows, which then returns false. The file-name overload runs the same writer
 * inside SaveFileAtomically and turns false into an exception, the way a failure leaves the
 * callback.
 */
#include "platform/graphics/PngWriter.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SaveFileAtomically.h"

#include <QtCore/QIODevice>

#include <png.h>
#include <zlib.h>

#include <csetjmp>

// The settings hold plain numbers instead of the libraries' names; the build stops here if those
// numbers ever differ.
static_assert(PNG_FILTER_SUB == 0x10 && Z_RLE == 3, "PngWriter::Settings spells these out");

namespace {

struct WriteState {
    QIODevice* device;
    bool failed = false;
};

void OnWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    // A short write counts as a failure too, since the PNG stream would have a hole in it.
    if (state->device->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) {
        state->failed = true;
        png_error(png, "write failed");
    }
}

// Given as a real function because libpng replaces a null one with its default, which flushes a C
// FILE.
void OnFlush(png_structp) {}

void OnError(png_structp png, png_const_charp)
{
    // libpng does not allow an error handler to return, so control has to leave by the jump.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The rows as libpng takes them: 32-bit pixels are B,G,R,A (or X) in memory, 24-bit ones B,G,R.
QImage WritableImage(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_BGR888:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

// Everything that may be left by png_error's jump lives outside this frame.
bool WriteRows(png_structp png, png_infop info, const QImage& image, const PngWriter::Settings& settings)
{
    // Has to come before the other libpng calls here: an error in any of them lands on this line a
    // second time and returns false.
    if (setjmp(png_jmpbuf(png))) return false;
    const bool alpha = image.format() == QImage::Format_ARGB32;
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, settings.level);
    png_set_compression_strategy(png, settings.strategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
    png_write_info(png, info);
    png_set_bgr(png);
    // RGB32 rows have four bytes a pixel but the colour type is three-channel; the filler makes
    // libpng skip the fourth byte, without which the colours would shift from pixel to pixel.
    if (image.format() == QImage::Format_RGB32) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    return true;
}

} // namespace

bool PngWriter::Write(const QImage& image, QIODevice& device, const Settings& settings)
{
    if (image.isNull() || !device.isWritable()) return false;
    const QImage pixels = WritableImage(image);
    WriteState state{&device};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info) {
        png_set_write_fn(png, &state, OnWrite, OnFlush);
        written = WriteRows(png, info, pixels, settings) && !state.failed;
    }
    // Reached after success and failed writes alike, since the jump goes no further than
    // WriteRows.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written;
}

bool PngWriter::Write(const QImage& image, const QString& fileName, const Settings& settings)
{
    if (image.isNull()) return false;
    try {
        SaveFileAtomically(fileName, [&](QIODevice& device) {
            if (!Write(image, device, settings))
                throw CFileException(CFileException::genericException, device.errorString());
        });
    } catch (const CException&) {
        return false;
    }
    return true;
}
