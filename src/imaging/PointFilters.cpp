#include "imaging/PointFilters.h"

#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>

namespace PointFilters {
namespace {

using namespace PixelRows;

// The weighted grey of a pixel, limited to 0..255 and truncated. The three
// products are tabled; their sum is formed in the order red, green, blue.
class GreyTables {
public:
    GreyTables()
    {
        for (int i = 0; i < 256; ++i) {
            m_red[std::size_t(i)] = kGreyRed * i;
            m_green[std::size_t(i)] = kGreyGreen * i;
            m_blue[std::size_t(i)] = kGreyBlue * i;
        }
    }
    int Grey(std::uint32_t p) const
    {
        const double v =
            m_red[std::size_t(Red(p))] + m_green[std::size_t(Green(p))] + m_blue[std::size_t(Blue(p))];
        return int(std::clamp(v, 0.0, 255.0));
    }

private:
    std::array<double, 256> m_red;
    std::array<double, 256> m_green;
    std::array<double, 256> m_blue;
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
