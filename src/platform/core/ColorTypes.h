#pragma once

#include <QtGui/QColor>
#include <cstdint>

// COLORREF is 0x00BBGGRR as the framework stores it; ARGB is 0xAARRGGBB.
using COLORREF = std::uint32_t;
using ARGB = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(std::uint8_t(r)) | (COLORREF(std::uint8_t(g)) << 8) | (COLORREF(std::uint8_t(b)) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

constexpr ARGB MakeARGB(int a, int r, int g, int b)
{
    return (ARGB(std::uint8_t(a)) << 24) | (ARGB(std::uint8_t(r)) << 16) | (ARGB(std::uint8_t(g)) << 8) |
           ARGB(std::uint8_t(b));
}
constexpr int ArgbAlpha(ARGB c) { return int(c >> 24); }
constexpr int ArgbRed(ARGB c) { return int((c >> 16) & 0xFF); }
constexpr int ArgbGreen(ARGB c) { return int((c >> 8) & 0xFF); }
constexpr int ArgbBlue(ARGB c) { return int(c & 0xFF); }

// The ARGB value of a COLORREF with the given alpha (opaque by default).
constexpr ARGB ArgbFromColorRef(COLORREF c, int alpha = 255)
{
    return MakeARGB(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}
// The COLORREF of an ARGB value; its alpha is dropped.
constexpr COLORREF ColorRefFromArgb(ARGB c) { return RGB(ArgbRed(c), ArgbGreen(c), ArgbBlue(c)); }
// The same colour made fully opaque.
constexpr ARGB OpaqueArgb(ARGB c) { return c | 0xFF000000u; }
// The same colour with its alpha replaced.
constexpr ARGB WithAlpha(ARGB c, int alpha) { return (c & 0x00FFFFFFu) | (ARGB(std::uint8_t(alpha)) << 24); }

inline QColor QColorFromArgb(ARGB c) { return QColor(ArgbRed(c), ArgbGreen(c), ArgbBlue(c), ArgbAlpha(c)); }
inline QColor QColorFromColorRef(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline ARGB ArgbFromQColor(const QColor& c) { return MakeARGB(c.alpha(), c.red(), c.green(), c.blue()); }
inline COLORREF ColorRefFromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
