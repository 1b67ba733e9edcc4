#include "imaging/Emboss.h"

#include "imaging/PixelRows.h"

#include <algorithm>

namespace Emboss {

QImage Emboss(QImage picture, int offset)
{
    using namespace PixelRows;
    const QImage source = Argb32(std::move(picture));
    QImage result(source.size(), QImage::Format_ARGB32);
    if (source.isNull() || result.isNull()) return source;
    const ReadRows in = Readable(source);
    const WriteRows out = Writable(result);
    const int w = in.Width();
    const int h = in.Height();
    ForRowBands(h, std::int64_t(w) * h, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const std::uint32_t* row = in[y];
            const std::uint32_t* below = in[std::clamp(y + offset, 0, h - 1)];
            std::uint32_t* target = out[y];
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = row[x];
                const std::uint32_t n = below[std::clamp(x + offset, 0, w - 1)];
                const int sum =
                    (Red(p) - Red(n) + 128) + (Green(p) - Green(n) + 128) + (Blue(p) - Blue(n) + 128);
                const int v = Clamp255(sum / 3);
                target[x] = WithRgb(p, v, v, v);
            }
        }
    });
    return result;
}

} // namespace Emboss
