/*
 * Holds a list of colour stops and turns it into a Qt gradient brush fitted to a rectangle. The
 * constructor sets a plain two-colour run, and SetBlendTriangularShape replaces it with a peak
 * between two ends of colour 1. Bad arguments are recorded through Keep while the object stays
 * usable.
 */
#include "platform/graphics/LinearGradientBrush.h"

#include <QtGui/QLinearGradient>

#include <cmath>

namespace Gdiplus {

namespace {

QColor Mix(const Color& a, const Color& b, double t)
{
    // Rounds to nearest: halfway from 0 to 255 is 127.5, which gives 128.
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.GetR(), b.GetR()), lerp(a.GetG(), b.GetG()), lerp(a.GetB(), b.GetB()),
                  lerp(a.GetA(), b.GetA()));
}

} // namespace

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2,
                                         LinearGradientMode mode)
    : m_rect(rect), m_color1(color1), m_color2(color2), m_mode(mode)
{
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal) {
        Keep(InvalidParameter);
        // Falls back to a valid mode so that the switch in ToQBrush has a matching case.
        m_mode = LinearGradientModeHorizontal;
    }
    if (rect.Width <= 0 || rect.Height <= 0) Keep(InvalidParameter);
    m_stops = {{0.0, color1.ToQColor()}, {1.0, color2.ToQColor()}};
}

Status LinearGradientBrush::SetBlendTriangularShape(float focus, float scale)
{
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1) return Keep(InvalidParameter);
    const QColor peak = Mix(m_color1, m_color2, scale);
    m_stops.clear();
    // An end stop is left out when the peak sits on it. Focus 0.25 with scale 0.5 gives colour 1
    // at 0, the halfway mix at 0.25 and colour 1 at 1.
    if (focus > 0) m_stops.append({0.0, m_color1.ToQColor()});
    m_stops.append({focus, peak});
    if (focus < 1) m_stops.append({1.0, m_color1.ToQColor()});
    return Ok;
}

std::unique_ptr<Brush> LinearGradientBrush::Clone() const
{
    return std::make_unique<LinearGradientBrush>(*this);
}

// The gradient runs in the unit square, which the brush transform lays onto
// the rectangle: lines of one colour stay parallel to the rectangle's other
// diagonal in the diagonal modes.
QBrush LinearGradientBrush::ToQBrush(const QTransform&) const
{
    if (m_rect.Width <= 0 || m_rect.Height <= 0) return QBrush(Qt::NoBrush);
    QLinearGradient g;
    switch (m_mode) {
    case LinearGradientModeHorizontal:
        g = QLinearGradient(0, 0, 1, 0);
        break;
    case LinearGradientModeVertical:
        g = QLinearGradient(0, 0, 0, 1);
        break;
    case LinearGradientModeForwardDiagonal:
        g = QLinearGradient(0, 0, 1, 1);
        break;
    case LinearGradientModeBackwardDiagonal:
        g = QLinearGradient(1, 0, 0, 1);
        break;
    }
    g.setStops(m_stops);
    g.setSpread(QGradient::RepeatSpread);
    QBrush brush(g);
    // Maps (u, v) to (X + u * Width, Y + v * Height): for a 200x100 rectangle at (10, 20), (1, 1)
    // lands on (210, 120).
    brush.setTransform(QTransform(m_rect.Width, 0, 0, m_rect.Height, m_rect.X, m_rect.Y));
    return brush;
}

} // namespace Gdiplus
