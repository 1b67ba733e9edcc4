/*
 * Scales canvas units to device pixels and back in integers, each axis by its own ratio of
 * viewport to window. Going to pixels, the scaled value is floored before the scroll is taken off;
 * coming back, the scroll is added first and the ceiling taken. Rectangles send their corners
 * through the same functions as points, whereas Transform hands the painter the unrounded ratio.
 */
#include "views/CanvasMapping.h"

#include <cstdint>

namespace {

// floor(value * numerator / denominator) for a positive denominator.
int FloorMulDiv(int value, int numerator, int denominator)
{
    if (denominator <= 0) return 0;
    const std::int64_t product = std::int64_t(value) * numerator;
    std::int64_t quotient = product / denominator;
    // Integer division truncates toward zero, so an inexact negative quotient needs one less: -7 /
    // 2 gives -3 and becomes -4.
    if (product % denominator != 0 && product < 0) --quotient;
    return int(quotient);
}

// ceil(value * numerator / denominator) for a positive denominator.
int CeilMulDiv(int value, int numerator, int denominator)
{
    return -FloorMulDiv(-value, numerator, denominator);
}

} // namespace

// A card 500 wide at zoom 1 has a window of 600 and a viewport of 500: canvas x 50 maps to pixel
// 41 (41.67 floored), and pixel 41 maps back to 50 (49.2 raised).
CCanvasMapping::CCanvasMapping(CSize cardSize, float zoom, CPoint scroll)
    : m_window{cardSize.cx + 100, cardSize.cy + 100}, m_viewport{int(float(cardSize.cx) * zoom),
                                                                 int(float(cardSize.cy) * zoom)},
      m_scroll(scroll)
{
}

CCanvasMapping CCanvasMapping::Decorations(CSize cardSize, CPoint scroll)
{
    return CCanvasMapping(cardSize, 1.0f, scroll);
}

int CCanvasMapping::ToPixelX(int x) const
{
    return FloorMulDiv(x, m_viewport.cx, m_window.cx) - m_scroll.x;
}
int CCanvasMapping::ToPixelY(int y) const
{
    return FloorMulDiv(y, m_viewport.cy, m_window.cy) - m_scroll.y;
}

int CCanvasMapping::ToCanvasX(int px) const
{
    return m_viewport.cx > 0 ? CeilMulDiv(px + m_scroll.x, m_window.cx, m_viewport.cx) : 0;
}

int CCanvasMapping::ToCanvasY(int py) const
{
    return m_viewport.cy > 0 ? CeilMulDiv(py + m_scroll.y, m_window.cy, m_viewport.cy) : 0;
}

CRect CCanvasMapping::LogicalToDevice(const CRect& r) const
{
    CRect d(ToPixelX(r.left), ToPixelY(r.top), ToPixelX(r.right), ToPixelY(r.bottom));
    d.NormalizeRect();
    return d;
}

CRect CCanvasMapping::DeviceToLogical(const CRect& r) const
{
    CRect l(ToCanvasX(r.left), ToCanvasY(r.top), ToCanvasX(r.right), ToCanvasY(r.bottom));
    l.NormalizeRect();
    return l;
}

CSize CCanvasMapping::LogicalToDevice(CSize s) const
{
    return {FloorMulDiv(s.cx, m_viewport.cx, m_window.cx), FloorMulDiv(s.cy, m_viewport.cy, m_window.cy)};
}

QTransform CCanvasMapping::Transform() const
{
    const double sx = m_window.cx > 0 ? double(m_viewport.cx) / m_window.cx : 0.0;
    const double sy = m_window.cy > 0 ? double(m_viewport.cy) / m_window.cy : 0.0;
    // The scroll is a translation applied after the scaling, so it stays in pixels whatever the
    // zoom.
    return QTransform(sx, 0, 0, sy, -m_scroll.x, -m_scroll.y);
}
