#include "imaging/PointFilters.h"

#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace PointFilters {
namespace {

using namespace PixelRows;

// The weighted grey of a pixel, limited to 0..255 and truncated, as the
// sum of the three products in doubles (in the order red, green, blue)
// gives it. In whole numbers that is (299 r + 587 g + 114 b) / 1000, except
// where the quotient is whole and the doubles fall just short of it: those
// colours (one b at most for each r and g) are found once and kept.
class GreyTables {
public:
    GreyTables()
    {
        // 114 b = -(299 r + 587 g) (mod 1000) wants an even right side and
        // gives b = half of it times 193 (57 x 193 = 1 mod 500), mod 500.
        for (int r = 0; r < 256; ++r)
            for (int g = 0; g < 256; ++g) {
                const int wanted = (1000 - (299 * r + 587 * g) % 1000) % 1000;
                if (wanted % 2 != 0) continue;
                const int b = wanted / 2 * 193 % 500;
                if (b > 255) continue;
                const double v = kGreyRed * r + kGreyGreen * g + kGreyBlue * b;
                if (int(std::clamp(v, 0.0, 255.0)) != (299 * r + 587 * g + 114 * b) / 1000)
                    m_short.push_back(std::uint32_t(r << 16 | g << 8 | b));
            }
    }
    int Grey(std::uint32_t p) const
    {
        const int sum = 299 * Red(p) + 587 * Green(p) + 114 * Blue(p);
        const int v = sum / 1000;
        if (sum - v * 1000 != 0) return v;
        return std::binary_search(m_short.begin(), m_short.end(), p & 0x00FFFFFFu) ? v - 1 : v;
    }

private:
    std::vector<std::uint32_t> m_short; // ascending
};

const GreyTables& Greys()
{
    static const GreyTables tables;
    return tables;
}

} // namespace

QImage Grayscale(QImage picture)
{
    const GreyTables& greys = Greys();
    return MapPixels(std::move(picture), [&](std::uint32_t p) {
        if (Red(p) == Green(p) && Green(p) == Blue(p)) return p;
        const int v = greys.Grey(p);
        return WithRgb(p, v, v, v);
    });
}

QImage BlackAndWhite(QImage picture, int threshold)
{
    const GreyTables& greys = Greys();
    return MapPixels(std::move(picture), [&](std::uint32_t p) {
        return (p & kAlphaMask) | (greys.Grey(p) > threshold ? 0x00FFFFFFu : 0u);
    });
}

QImage Invert(QImage picture)
{
    return MapPixels(std::move(picture), [](std::uint32_t p) { return p ^ 0x00FFFFFFu; });
}

QImage Solarize(QImage picture, int threshold)
{
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[std::size_t(i)] = std::uint8_t(i > threshold ? 255 - i : i);
    return MapPixels(std::move(picture), [&](std::uint32_t p) {
        return WithRgb(p, table[std::size_t(Red(p))], table[std::size_t(Green(p))],
                       table[std::size_t(Blue(p))]);
    });
}

} // namespace PointFilters
