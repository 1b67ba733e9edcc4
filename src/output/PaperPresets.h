#pragma once

#include "platform/core/Size.h"

#include <QtCore/QString>

// The paper sizes offered for a card's sheet, the accepted range of a sheet
// side and the two units a custom size can be typed in. Sizes are sheet
// width x height in hundredths of an inch.

enum PaperPreset : int {
    PAPER_CUSTOM = 0,
    PAPER_LETTER,
    PAPER_LEGAL,
    PAPER_EXECUTIVE,
    PAPER_A4,
    PAPER_A5,
    PAPER_B5,
    PAPER_585X827,
    PAPER_583X787,
    PAPER_7X10,
    PAPER_6X8,
    PAPER_PRESET_COUNT
};

// The preset's sheet; (0, 0) for PAPER_CUSTOM and for values outside the list.
CSize PaperPresetSize(int preset);

// A sheet side is accepted from 1 to 25 inches.
constexpr int MIN_SHEET_SIDE = 100;
constexpr int MAX_SHEET_SIDE = 2500;
bool IsSheetSizeAllowed(CSize sheet);

enum SizeUnit : int { UNIT_INCHES = 0, UNIT_CENTIMETRES = 1 };

// A length in inches expressed in unit.
double InchesToUnit(double inches, SizeUnit unit);
// A typed side in unit as hundredths of an inch, rounded to the nearest
// ("5.85" inches gives 585, "21" centimetres 827); 0 when the text is no number.
int ParseSheetSide(const QString& text, SizeUnit unit);
// Hundredths of an inch as the text a custom-size edit shows in unit:
// at most two decimals, no trailing zeros ("8.5", "11").
QString FormatSheetSide(int hundredths, SizeUnit unit);
