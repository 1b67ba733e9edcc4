/*
 * Pairs two float coordinates with component-wise arithmetic and conversion to and from Qt's
 * points.
 */
#pragma once

#include <QtCore/QPointF>

namespace Gdiplus {

// A point in world coordinates.
struct PointF {
    float X = 0;
    float Y = 0;

    constexpr PointF() = default;
    constexpr PointF(float x, float y) : X(x), Y(y) {}

    constexpr PointF operator+(const PointF& o) const { return {X + o.X, Y + o.Y}; }
    constexpr PointF operator-(const PointF& o) const { return {X - o.X, Y - o.Y}; }
    constexpr bool Equals(const PointF& o) const { return X == o.X && Y == o.Y; }

    QPointF ToQPointF() const { return QPointF(X, Y); }
    // Narrows to float, so large or fine coordinates are rounded: 16777217 comes back as 16777216.
    static PointF FromQPointF(const QPointF& p) { return PointF(float(p.x()), float(p.y())); }
};

} // namespace Gdiplus
