/*
 * Looks up preset sheets and converts side lengths between typed text and hundredths of an inch.
 * Parsing and formatting use the same unit factor, and range checking is a separate step, so a
 * parsed side still has to pass IsSheetSizeAllowed.
 */
#include "output/PaperPresets.h"

#include <QtCore/QLocale>

#include <array>
#include <cmath>

namespace {

constexpr std::array<CSize, PAPER_PRESET_COUNT> kPresetSizes = {{
    {0, 0},      // custom
    {850, 1100}, // letter
    {850, 1400}, // legal
    {725, 1050}, // executive
    {827, 1169}, // A4
    {582, 827},  // A5
    {717, 1012}, // B5
    {585, 827},
    {583, 787},
    {700, 1000},
    {600, 800},
}};

constexpr double kCentimetresPerInch = 2.54;

bool IsSideAllowed(int side)
{
    return side >= MIN_SHEET_SIDE && side <= MAX_SHEET_SIDE;
}

} // namespace

CSize PaperPresetSize(int preset)
{
    if (preset < 0 || preset >= PAPER_PRESET_COUNT) return {0, 0};
    return kPresetSizes[preset];
}

bool IsSheetSizeAllowed(CSize sheet)
{
    return IsSideAllowed(sheet.cx) && IsSideAllowed(sheet.cy);
}

double InchesToUnit(double inches, SizeUnit unit)
{
    return unit == UNIT_CENTIMETRES ? inches * kCentimetresPerInch : inches;
}

int ParseSheetSide(const QString& text, SizeUnit unit)
{
    bool ok = false;
    // The C locale is tried first, so "8.5" is read alike everywhere. The system's locale then
    // gets its turn, for instance with "8,5" where the comma is the decimal sign.
    double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return 0;
    const double inches = unit == UNIT_CENTIMETRES ? value / kCentimetresPerInch : value;
    const double hundredths = std::round(inches * 100.0);
    // Far outside any sheet: kept out of int range trouble, refused later.
    if (std::fabs(hundredths) > 1e6) return hundredths > 0 ? 1000000 : -1000000;
    return int(hundredths);
}

QString FormatSheetSide(int hundredths, SizeUnit unit)
{
    // Two decimals are always written, so the zeros stripped end at the point: 1000 gives "10.00",
    // then "10.", then "10".
    QString text = QString::number(InchesToUnit(hundredths / 100.0, unit), 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}
