/*
 * Reads a bitmap's pixel as one ARGB value and compares two such values channel by channel, alpha
 * included, so that a tolerance of 0 demands equality.
 */
#pragma once

#include "platform/graphics/Bitmap.h"

#include <cstdlib>

// Reading pixels of a test picture.
inline ARGB PixelAt(const Gdiplus::Bitmap& b, int x, int y)
{
    Gdiplus::Color c;
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

inline bool Near(ARGB a, ARGB b, int tolerance)
{
    return std::abs(ArgbAlpha(a) - ArgbAlpha(b)) <= tolerance &&
           std::abs(ArgbRed(a) - ArgbRed(b)) <= tolerance &&
           std::abs(ArgbGreen(a) - ArgbGreen(b)) <= tolerance &&
           std::abs(ArgbBlue(a) - ArgbBlue(b)) <= tolerance;
}
