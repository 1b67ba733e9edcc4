#include "imaging/ToneTables.h"

#include "imaging/PixelRows.h"

#include <algorithm>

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
    return MapPixels(std::move(picture), [&](std::uint32_t p) {
        return WithRgb(p, red[std::size_t(Red(p))], green[std::size_t(Green(p))], blue[std::size_t(Blue(p))]);
    });
}

} // namespace ToneTables
