#include "imaging/PicturePixels.h"

#include "imaging/PixelBuffers.h"
#include "imaging/PixelRows.h"
#include "platform/core/Archive.h"

#include <QtCore/QtEndian>

#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace PicturePixels {

namespace {

constexpr std::uint64_t kBytesPerPixel = 4;

// The bytes alpha, red, green, blue of each pixel turned into 0xAARRGGBB
// in memory order: every 32-bit word's bytes reversed, four at a time.
void SwapBytes(std::uint32_t* pixels, std::size_t count)
{
    std::size_t i = 0;
#ifdef __SSE2__
    for (; i + 4 <= count; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
        v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xB1), 0xB1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), v);
    }
#endif
    for (; i < count; ++i)
        pixels[i] = qFromBigEndian(pixels[i]);
}

} // namespace

void Write(CArchive& ar, const QImage& pixels)
{
    const QImage image = PixelRows::Argb32(pixels);
    const int w = image.width();
    const int h = image.height();
    ar << std::int32_t(w) << std::int32_t(h);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // 0xAARRGGBB stored big-endian is the bytes alpha, red, green, blue.
        for (int x = 0; x < w; ++x)
            row[std::size_t(x)] = qToBigEndian(source[x]);
        ar.Write(row.data(), row.size() * kBytesPerPixel);
    }
}

QImage Read(CArchive& ar)
{
    std::int32_t w = 0;
    std::int32_t h = 0;
    ar >> w >> h;
    if (w < 0 || h < 0)
        throw CArchiveException(CArchiveException::genericException, QStringLiteral("bad picture size"));
    ar.EnsureAvailable(std::uint64_t(w) * std::uint64_t(h) * kBytesPerPixel);
    if (w == 0 || h == 0) return QImage();
    QImage image = PixelBuffers::NewArgb32(QSize(w, h));
    if (image.isNull()) throw CMemoryException();
    // 32-bit rows lie end to end: the block is read into them at once.
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    auto* target = reinterpret_cast<std::uint32_t*>(image.bits());
    if (image.bytesPerLine() == qsizetype(w) * qsizetype(kBytesPerPixel)) {
        ar.Read(target, pixels * kBytesPerPixel);
        SwapBytes(target, pixels);
    } else {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            ar.Read(row, std::size_t(w) * kBytesPerPixel);
            SwapBytes(row, std::size_t(w));
        }
    }
    return image;
}

} // namespace PicturePixels
