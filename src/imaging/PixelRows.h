#pragma once

#include "imaging/PixelBuffers.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

// Row access for the filters. Pictures are QImage::Format_ARGB32: each pixel
// a 32-bit 0xAARRGGBB value (bytes B, G, R, A in memory), rows a stride apart.
namespace PixelRows {

inline constexpr std::uint32_t kAlphaMask = 0xFF000000u;

inline int Red(std::uint32_t p)
{
    return int((p >> 16) & 0xFF);
}
inline int Green(std::uint32_t p)
{
    return int((p >> 8) & 0xFF);
}
inline int Blue(std::uint32_t p)
{
    return int(p & 0xFF);
}
inline std::uint32_t WithRgb(std::uint32_t p, int r, int g, int b)
{
    return (p & kAlphaMask) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}
inline std::uint8_t Clamp255(int v)
{
    return std::uint8_t(std::clamp(v, 0, 255));
}

// The rows of a picture taken once, so worker threads never call into QImage
// (its non-const accessors detach and count, which is not thread-safe).
template <class Pixel> class Rows {
public:
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const uchar, uchar>;
    Rows(Byte* bits, qsizetype stride, int width, int height)
        : m_bits(bits), m_stride(stride), m_width(width), m_height(height)
    {
    }
    Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(m_bits + m_stride * y); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    Byte* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};
using WriteRows = Rows<std::uint32_t>;
using ReadRows = Rows<const std::uint32_t>;

// Detaches the picture from images sharing its pixels.
inline WriteRows Writable(QImage& image)
{
    uchar* bits = image.bits();
    return WriteRows(bits, image.bytesPerLine(), image.width(), image.height());
}
inline ReadRows Readable(const QImage& image)
{
    return ReadRows(image.constBits(), image.bytesPerLine(), image.width(), image.height());
}

// The picture in the filters' format. Shares the pixels when it already is.
inline QImage Argb32(QImage picture)
{
    if (picture.format() != QImage::Format_ARGB32) picture = picture.convertToFormat(QImage::Format_ARGB32);
    return picture;
}

// Runs rowBand(first, last) over bands of rows [first, last) on a few threads
// when the picture is large. Each row is written by one band only and reads
// nothing another band writes, so the result does not depend on the split.
// When a band throws (a failed allocation on a large picture), every band
// still ends and the first exception is passed on to the caller once all
// threads are joined; it never reaches std::terminate.
template <class RowBand> void ForRowBands(int height, std::int64_t pixels, RowBand rowBand)
{
    if (height <= 0) return;
    constexpr std::int64_t kPixelsPerBand = 1 << 20;
    const int hardware = int(std::max(1u, std::thread::hardware_concurrency()));
    const int bands = int(std::clamp<std::int64_t>(pixels / kPixelsPerBand, 1, std::min(hardware, height)));
    if (bands <= 1) {
        rowBand(0, height);
        return;
    }
    const auto bound = [height, bands](int b) { return int(std::int64_t(height) * b / bands); };
    // One slot per band, so that no band waits for another to report.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    const auto run = [&rowBand, &failures](int band, int first, int last) noexcept {
        try {
            rowBand(first, last);
        } catch (...) {
            failures[std::size_t(band)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(bands - 1));
    try {
        for (int b = 1; b < bands; ++b)
            threads.emplace_back(run, b, bound(b), bound(b + 1));
    } catch (const std::system_error&) {
        // No more threads to be had: the bands left run here.
    }
    for (int b = int(threads.size()) + 1; b < bands; ++b)
        run(b, bound(b), bound(b + 1));
    run(0, 0, bound(1));
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

// rowOp(in[y], out[y], width) for every row; in and out may be the same rows.
template <class RowOp> void ForEachRow(const ReadRows& in, const WriteRows& out, RowOp rowOp)
{
    const int w = out.Width();
    ForRowBands(out.Height(), std::int64_t(w) * out.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y)
            rowOp(in[y], out[y], w);
    });
}

// Every row of the picture through rowOp(source, target, width), which
// writes each of the width pixels of target from source; the two are the same
// row when the picture is changed in place. A picture of its own is changed
// in place; one whose pixels are shared is read while a new one is written,
// in one pass.
template <class RowOp> QImage MapPixelRows(QImage picture, RowOp rowOp)
{
    picture = Argb32(std::move(picture));
    if (picture.isNull()) return picture;
    if (picture.isDetached()) {
        const WriteRows rows = Writable(picture);
        ForEachRow(Readable(picture), rows, rowOp);
        return picture;
    }
    QImage result = PixelBuffers::NewArgb32(picture.size());
    if (result.isNull()) return picture;
    ForEachRow(Readable(picture), Writable(result), rowOp);
    return result;
}

// Every pixel p of the picture replaced by op(p).
template <class PixelOp> QImage MapPixels(QImage picture, PixelOp op)
{
    return MapPixelRows(std::move(picture), [&op](const std::uint32_t* source, std::uint32_t* target, int w) {
        for (int x = 0; x < w; ++x)
            target[x] = op(source[x]);
    });
}

} // namespace PixelRows
