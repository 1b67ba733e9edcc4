/*
 * A small value type for integer positions and offsets, usable in constant expressions. Sums and
 * differences work per coordinate without range checks, so results must fit in an int.
 */
#pragma once

// An integer point in the framework's manner.
struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}

    constexpr void Offset(int dx, int dy) { x += dx; y += dy; }
    constexpr void Offset(CPoint d) { x += d.x; y += d.y; }

    constexpr CPoint operator+(CPoint o) const { return {x + o.x, y + o.y}; }
    // The offset that leads from o to this point: (5, 7) - (2, 3) gives (3, 4).
    constexpr CPoint operator-(CPoint o) const { return {x - o.x, y - o.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint& operator+=(CPoint o) { x += o.x; y += o.y; return *this; }
    constexpr CPoint& operator-=(CPoint o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const CPoint&) const = default;
};
