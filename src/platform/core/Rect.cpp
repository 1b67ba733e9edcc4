/*
 * Changes rectangles in place and tests points against them. Moves and inflations add in 64 bits,
 * then clamp each edge on its own to the range of an int. Intersection and union finish their
 * result before storing it, so either argument may be the rectangle itself.
 */
#include "platform/core/Rect.h"

#include <algorithm>
#include <utility>

void CRect::NormalizeRect()
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

bool CRect::PtInRect(CPoint pt) const
{
    return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
}

namespace {

int Plus(int a, int b)
{
    return SaturatedInt(std::int64_t(a) + b);
}

int Minus(int a, int b)
{
    return SaturatedInt(std::int64_t(a) - b);
}

} // namespace

void CRect::InflateRect(int dx, int dy)
{
    InflateRect(dx, dy, dx, dy);
}

void CRect::InflateRect(int l, int t, int r, int b)
{
    left = Minus(left, l);
    top = Minus(top, t);
    right = Plus(right, r);
    bottom = Plus(bottom, b);
}

void CRect::OffsetRect(int dx, int dy)
{
    left = Plus(left, dx);
    right = Plus(right, dx);
    top = Plus(top, dy);
    bottom = Plus(bottom, dy);
}

bool CRect::IntersectRect(const CRect& a, const CRect& b)
{
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom));
    // Rectangles that only touch end here: a right edge of 10 against a left edge of 10 leaves
    // width 0.
    if (r.IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    *this = r;
    return true;
}

bool CRect::UnionRect(const CRect& a, const CRect& b)
{
    if (a.IsRectEmpty()) {
        *this = b;
    } else if (b.IsRectEmpty()) {
        *this = a;
    } else {
        *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom));
    }
    if (IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    return true;
}

void CRect::MoveToXY(int x, int y)
{
    // The far edges come first because Width() and Height() read left and top, overwritten below:
    // (10, 10, 30, 20) moved to (0, 0) gets right 20.
    right = Plus(x, Width());
    bottom = Plus(y, Height());
    left = x;
    top = y;
}
