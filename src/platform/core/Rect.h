#pragma once

#include "platform/core/Point.h"
#include "platform/core/SaturatedInt.h"
#include "platform/core/Size.h"

#include <QtCore/QRect>
#include <QtCore/QRectF>

// An integer rectangle with the framework's semantics: right and bottom are
// exclusive, so Width() is right - left and a point on the right or bottom
// edge is outside. Rectangles are not normalised unless asked. Sizes and
// moves that would pass the range of an int stop at its ends.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(SaturatedInt(std::int64_t(topLeft.x) + size.cx)),
          bottom(SaturatedInt(std::int64_t(topLeft.y) + size.cy))
    {
    }
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}

    constexpr int Width() const { return SaturatedInt(std::int64_t(right) - left); }
    constexpr int Height() const { return SaturatedInt(std::int64_t(bottom) - top); }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const
    {
        return {int((std::int64_t(left) + right) / 2), int((std::int64_t(top) + bottom) / 2)};
    }

    // Empty when width or height is zero or negative.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }

    // Swaps left/right and top/bottom where needed so width and height are not negative.
    void NormalizeRect();
    // Inside when left <= x < right and top <= y < bottom (the rectangle as it stands).
    bool PtInRect(CPoint pt) const;
    void InflateRect(int dx, int dy);
    void InflateRect(int l, int t, int r, int b);
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void OffsetRect(int dx, int dy);
    void OffsetRect(CPoint d) { OffsetRect(d.x, d.y); }
    // The overlap of a and b; an empty result is set to (0, 0, 0, 0) and gives false.
    bool IntersectRect(const CRect& a, const CRect& b);
    // The smallest rectangle holding both; empty rectangles are ignored. False when the result is empty.
    bool UnionRect(const CRect& a, const CRect& b);
    void MoveToXY(int x, int y);

    constexpr bool operator==(const CRect&) const = default;

    // Conversions to Qt. QRect's right() is inclusive and must never be used
    // in geometry formulas: these go through width and height only.
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    QRectF ToQRectF() const { return QRectF(left, top, Width(), Height()); }
    static CRect FromQRect(const QRect& r) { return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }
};
