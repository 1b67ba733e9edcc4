/*
 * Keeps a rectangle as a float corner and extent, from which the right and bottom edges are
 * computed on demand, and converts it to and from QRectF.
 */
#pragma once

#include "platform/graphics/PointF.h"

#include <QtCore/QRectF>

namespace Gdiplus {

// A rectangle in world coordinates: corner and extent.
struct RectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    constexpr RectF() = default;
    constexpr RectF(float x, float y, float w, float h) : X(x), Y(y), Width(w), Height(h) {}

    constexpr float GetLeft() const { return X; }
    constexpr float GetTop() const { return Y; }
    constexpr float GetRight() const { return X + Width; }
    constexpr float GetBottom() const { return Y + Height; }
    // One extent of zero or less is enough: 5 by 0 is empty.
    constexpr bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    constexpr bool Equals(const RectF& o) const
    {
        return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
    }
    // Moves the corner only; the right and bottom edges follow because they are sums with it.
    constexpr void Offset(float dx, float dy)
    {
        X += dx;
        Y += dy;
    }

    QRectF ToQRectF() const { return QRectF(X, Y, Width, Height); }
    static RectF FromQRectF(const QRectF& r)
    {
        return RectF(float(r.x()), float(r.y()), float(r.width()), float(r.height()));
    }
};

} // namespace Gdiplus
