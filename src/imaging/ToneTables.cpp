#include "imaging/ToneTables.h"

#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace ToneTables {
namespace {

ChannelTable TableOf(double (*value)(double factor, double amount, int i), double factor, double amount)
{
    ChannelTable table{};
    for (int i = 0; i < 256; ++i)
        table[std::size_t(i)] = std::uint8_t(std::clamp(value(factor, amount, i), 0.0, kChannelScale));
    return table;
}

} // namespace

ChannelTable BrightnessTable(int amount)
{
    // The factor stays finite: amounts at or beyond the scale are held just inside it.
    const double a = std::clamp(double(amount), -kChannelScale, kChannelScale - 1);
    const double f = a <= 0 ? (a + kChannelScale) / kChannelScale : kChannelScale / (kChannelScale - a);
    return TableOf([](double f, double, int i) { return f * i; }, f, a);
}

ChannelTable ContrastTable(int amount)
{
    const double a = std::clamp(double(amount), -kContrastK1, kContrastK1 - 1);
    const double b = a <= 0 ? (a + kContrastK1) * kContrastK2 : kContrastK1 / (kContrastK1 - a);
    return TableOf([](double b, double a, int i) { return b * i - a; }, b, a);
}

QImage ApplyTables(QImage picture, const ChannelTable& red, const ChannelTable& green,
                   const ChannelTable& blue)
{
    using namespace PixelRows;
    // The pixel's two high bytes (alpha, red) and its two low ones (green,
    // blue) are looked up as pairs, each giving its half of the result.
    std::vector<std::uint32_t> alphaRed(std::size_t(1) << 16);
    std::vector<std::uint16_t> greenBlue(std::size_t(1) << 16);
    for (std::size_t i = 0; i < 256; ++i) {
        for (std::size_t j = 0; j < 256; ++j) {
            alphaRed[i << 8 | j] = std::uint32_t(i << 24 | std::size_t(red[j]) << 16);
            greenBlue[i << 8 | j] = std::uint16_t(green[i] << 8 | blue[j]);
        }
    }
    return MapPixelRows(std::move(picture), [&](const std::uint32_t* source, std::uint32_t* target, int w) {
        const std::uint32_t* ar = alphaRed.data();
        const std::uint16_t* gb = greenBlue.data();
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = source[x];
            target[x] = ar[p >> 16] | gb[p & 0xFFFF];
        }
    });
}

} // namespace ToneTables
