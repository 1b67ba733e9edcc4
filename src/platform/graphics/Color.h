/*
 * Wraps one packed ARGB value and splits or converts it on request, so the channels can't get out
 * of step with it.
 */
#pragma once

#include "platform/core/ColorTypes.h"

namespace Gdiplus {

// A 32-bit ARGB colour value (alpha in the top byte).
class Color {
public:
    constexpr Color() = default;
    // Not explicit, so a plain ARGB value turns into a colour by itself.
    constexpr Color(ARGB argb) : m_argb(argb) {}
    constexpr Color(int r, int g, int b) : m_argb(MakeARGB(255, r, g, b)) {}
    constexpr Color(int a, int r, int g, int b) : m_argb(MakeARGB(a, r, g, b)) {}

    constexpr ARGB GetValue() const { return m_argb; }
    constexpr void SetValue(ARGB argb) { m_argb = argb; }
    constexpr int GetA() const { return ArgbAlpha(m_argb); }
    constexpr int GetR() const { return ArgbRed(m_argb); }
    constexpr int GetG() const { return ArgbGreen(m_argb); }
    constexpr int GetB() const { return ArgbBlue(m_argb); }
    constexpr COLORREF ToCOLORREF() const { return ColorRefFromArgb(m_argb); }
    constexpr bool operator==(const Color&) const = default;

    QColor ToQColor() const { return QColorFromArgb(m_argb); }

private:
    // Alpha 255 and no red, green or blue: opaque black.
    ARGB m_argb = 0xFF000000u;
};

} // namespace Gdiplus
