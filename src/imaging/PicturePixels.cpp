#include "imaging/PicturePixels.h"

#include "imaging/PixelRows.h"
#include "platform/core/Archive.h"

#include <QtCore/QtEndian>

#include <vector>

namespace PicturePixels {

namespace {
constexpr std::uint64_t kBytesPerPixel = 4;
}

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
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) throw CMemoryException();
    for (int y = 0; y < h; ++y) {
        auto* target = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        ar.Read(target, std::size_t(w) * kBytesPerPixel);
        for (int x = 0; x < w; ++x)
            target[x] = qFromBigEndian(target[x]);
    }
    return image;
}

} // namespace PicturePixels
