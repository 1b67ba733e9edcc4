#include "imaging/Emboss.h"

#include "imaging/PixelBuffers.h"
#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>

namespace Emboss {

namespace {

using namespace PixelRows;

// The grey of a pixel difference by the sum of the three channel
// differences, each plus 128: the sum divided by 3 (towards zero) and
// limited to 0..255, tabled for every sum from 3 x (-255 + 128) to
// 3 x (255 + 128).
class GreyOfSum {
public:
    static constexpr int kLowest = 3 * (-255 + 128);
    static constexpr int kHighest = 3 * (255 + 128);

    GreyOfSum()
    {
        for (int sum = kLowest; sum <= kHighest; ++sum)
            m_grey[std::size_t(sum - kLowest)] = Clamp255(sum / 3);
    }
    // The grey of p against n.
    std::uint32_t Grey(std::uint32_t p, std::uint32_t n) const
    {
        const int sum = (Red(p) - Red(n)) + (Green(p) - Green(n)) + (Blue(p) - Blue(n)) + 3 * 128;
        return m_grey[std::size_t(sum - kLowest)];
    }

private:
    std::array<std::uint8_t, kHighest - kLowest + 1> m_grey{};
};

const GreyOfSum& Greys()
{
    static const GreyOfSum greys;
    return greys;
}

} // namespace

QImage Emboss(QImage picture, int offset)
{
    const QImage source = Argb32(std::move(picture));
    if (source.isNull()) return source;
    QImage result = PixelBuffers::NewArgb32(source.size());
    if (result.isNull()) return source;
    const ReadRows in = Readable(source);
    const WriteRows out = Writable(result);
    const int w = in.Width();
    const int h = in.Height();
    const GreyOfSum& greys = Greys();
    // Columns whose neighbour x + offset lies inside the row need no clamp.
    const int from = std::clamp(-offset, 0, w);
    const int to = std::clamp(w - offset, from, w);
    ForRowBands(h, std::int64_t(w) * h, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const std::uint32_t* row = in[y];
            const std::uint32_t* below = in[std::clamp(y + offset, 0, h - 1)];
            std::uint32_t* target = out[y];
            const auto emboss = [&](int x, std::uint32_t n) {
                const std::uint32_t p = row[x];
                const std::uint32_t v = greys.Grey(p, n);
                target[x] = (p & kAlphaMask) | (v << 16) | (v << 8) | v;
            };
            for (int x = 0; x < from; ++x)
                emboss(x, below[std::clamp(x + offset, 0, w - 1)]);
            for (int x = from; x < to; ++x)
                emboss(x, below[x + offset]);
            for (int x = to; x < w; ++x)
                emboss(x, below[std::clamp(x + offset, 0, w - 1)]);
        }
    });
    return result;
}

} // namespace Emboss
