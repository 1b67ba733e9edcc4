#pragma once

#include <QtGui/QImage>

#include <array>
#include <cstdint>

// Brightness, contrast and colour balance: one 256-entry table per channel.
namespace ToneTables {

using ChannelTable = std::array<std::uint8_t, 256>;

// The channel maximum of the tables.
inline constexpr double kChannelScale = 255.0;
// The contrast constants: K1 above the contrast slider's reach, K1 x K2 = 1.
inline constexpr double kContrastK1 = 128.0;
inline constexpr double kContrastK2 = 1.0 / kContrastK1;

// f x i with f = (a + C) / C for a <= 0, else C / (C - a).
ChannelTable BrightnessTable(int amount);
// b x i - a with b = (a + K1) x K2 for a <= 0, else K1 / (K1 - a).
ChannelTable ContrastTable(int amount);

// Red, green and blue of every pixel through their tables; alpha kept.
QImage ApplyTables(QImage picture, const ChannelTable& red, const ChannelTable& green,
                   const ChannelTable& blue);

} // namespace ToneTables
