#pragma once

#include <QtCore/QRect>

namespace Gdiplus {

// A rectangle in whole units (pixels of a bitmap, integer world coordinates):
// corner and extent.
struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr Rect() = default;
    constexpr Rect(int x, int y, int w, int h) : X(x), Y(y), Width(w), Height(h) {}

    constexpr bool operator==(const Rect&) const = default;
    QRect ToQRect() const { return QRect(X, Y, Width, Height); }
};

} // namespace Gdiplus
