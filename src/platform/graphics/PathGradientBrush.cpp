/*
 * Turns a path, a centre and two colours into a Qt brush. The constructor sorts the path into one
 * of three outline kinds and keeps its bounds; the setters only store values. ToQBrush builds a
 * new brush on each call, so later changes to centre or colours take effect. An ellipse becomes a
 * radial gradient that needs no device scale, while other outlines become a texture sized from the
 * transform.
 */
#include "platform/graphics/PathGradientBrush.h"

#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PathGradientTexture.h"

#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

// Textures are made at the device's resolution, at most this many texture
// pixels a side (fewer for general outlines, whose pixels cost more).
constexpr double kMaxTextureSide = 4096;
constexpr double kMaxPolygonTextureSide = 1024;

// Measures how long the unit x and y vectors become on the device, so rotation does not disturb
// the result: a quarter turn at scale 2 has m11 = 0 and m12 = 2, and still gives 2.
QSizeF DeviceScale(const QTransform& worldToDevice)
{
    return QSizeF(std::hypot(worldToDevice.m11(), worldToDevice.m12()),
                  std::hypot(worldToDevice.m21(), worldToDevice.m22()));
}

// Texture pixels per world unit along one axis, lowered when the side would exceed maxSide: an
// extent of 1000 at scale 8 with a limit of 4096 gives 4.096.
double Density(double scale, double extent, double maxSide)
{
    // The negated test catches NaN as well as zero; TextureBrush later divides by this density.
    if (!(scale > 0)) scale = 1;
    return extent * scale > maxSide ? maxSide / extent : scale;
}

} // namespace

PathGradientBrush::PathGradientBrush(const GraphicsPath* path)
{
    if (!path || path->IsEmpty()) {
        Keep(InvalidParameter);
        return;
    }
    m_path = path->ToQPainterPath();
    if (const auto ellipse = path->EllipseShape()) {
        m_outline = Outline::Ellipse;
        m_bounds = *ellipse;
    } else if (const auto rect = path->RectangleShape()) {
        m_outline = Outline::Rectangle;
        m_bounds = *rect;
    } else {
        m_outline = Outline::Polygon;
        // Only this kind fills m_polygon; the other two are described by their bounds alone.
        m_polygon = m_path.toFillPolygon();
        m_bounds = RectF::FromQRectF(m_polygon.boundingRect());
    }
    // The default centre is the middle of the bounding box, not the centroid of the outline.
    m_centre = PointF(m_bounds.X + m_bounds.Width / 2, m_bounds.Y + m_bounds.Height / 2);
}

Status PathGradientBrush::SetCenterPoint(const PointF& point)
{
    m_centre = point;
    return Ok;
}

Status PathGradientBrush::SetCenterColor(const Color& color)
{
    m_centreColor = color;
    return Ok;
}

Status PathGradientBrush::SetSurroundColors(const Color* colors, int* count)
{
    if (!colors || !count || *count < 1) return Keep(InvalidParameter);
    // All colours are compared before the member is assigned, so a refused set leaves the old
    // surround colour in place.
    for (int i = 1; i < *count; ++i)
        if (colors[i] != colors[0]) return Keep(NotImplemented);
    m_surroundColor = colors[0];
    return Ok;
}

std::unique_ptr<Brush> PathGradientBrush::Clone() const
{
    return std::make_unique<PathGradientBrush>(*this);
}

QBrush PathGradientBrush::ToQBrush(const QTransform& worldToDevice) const
{
    // Both builders divide by the width and height, so a flat outline must stop here.
    if (m_bounds.Width <= 0 || m_bounds.Height <= 0) return QBrush(Qt::NoBrush);
    return m_outline == Outline::Ellipse ? EllipseBrush() : TextureBrush(worldToDevice);
}

// On the unit circle, a radial gradient whose focal point is the centre
// gives each point the fraction of its ray from the centre to the circle;
// the brush transform lays the circle onto the ellipse.
QBrush PathGradientBrush::EllipseBrush() const
{
    const double a = m_bounds.Width / 2.0;
    const double b = m_bounds.Height / 2.0;
    const double cx = m_bounds.X + a;
    const double cy = m_bounds.Y + b;
    // The centre in unit-circle coordinates: for bounds 200 by 100 at the origin and a centre of
    // (150, 50), this is (0.5, 0).
    QPointF focal((m_centre.X - cx) / a, (m_centre.Y - cy) / b);
    const double r = std::hypot(focal.x(), focal.y());
    // A centre on or outside the ellipse is pulled just inside along its own direction, so that
    // each ray from it still has a length to the circle: (2, 0) becomes (0.999, 0).
    if (r > 0.999) focal *= 0.999 / r;
    QRadialGradient g(QPointF(0, 0), 1.0, focal);
    g.setColorAt(0, m_centreColor.ToQColor());
    g.setColorAt(1, m_surroundColor.ToQColor());
    g.setSpread(QGradient::PadSpread);
    QBrush brush(g);
    brush.setTransform(QTransform(a, 0, 0, b, cx, cy));
    return brush;
}

// Rectangles and other outlines: a texture of the gradient at the device's
// resolution, laid onto the outline's bounds.
QBrush PathGradientBrush::TextureBrush(const QTransform& worldToDevice) const
{
    const QSizeF scale = DeviceScale(worldToDevice);
    const double maxSide = m_outline == Outline::Rectangle ? kMaxTextureSide : kMaxPolygonTextureSide;
    const double dx = Density(scale.width(), m_bounds.Width, maxSide);
    const double dy = Density(scale.height(), m_bounds.Height, maxSide);
    QImage texture;
    if (m_outline == Outline::Rectangle) {
        // Each side is at least one pixel, so a rectangle 0.4 units wide at density 1 still gets a
        // usable texture.
        const QSizeF extent(std::max(1.0, m_bounds.Width * dx), std::max(1.0, m_bounds.Height * dy));
        const QPointF centre((m_centre.X - m_bounds.X) * extent.width() / m_bounds.Width,
                             (m_centre.Y - m_bounds.Y) * extent.height() / m_bounds.Height);
        texture = PathGradientTexture::Rectangle(extent, centre, m_centreColor.GetValue(),
                                                 m_surroundColor.GetValue());
        QBrush brush(texture);
        // Scales by the final extent rather than 1 / dx, because a side raised to one pixel no
        // longer matches the density.
        brush.setTransform(QTransform(m_bounds.Width / extent.width(), 0, 0,
                                      m_bounds.Height / extent.height(), m_bounds.X, m_bounds.Y));
        return brush;
    }
    texture = PathGradientTexture::Polygon(m_polygon, m_centre.ToQPointF(), QSizeF(dx, dy),
                                           m_centreColor.GetValue(), m_surroundColor.GetValue());
    QBrush brush(texture);
    // Texture pixels map back to world units by the inverse density, with pixel (0, 0) at the top
    // left of the bounds.
    brush.setTransform(QTransform(1 / dx, 0, 0, 1 / dy, m_bounds.X, m_bounds.Y));
    return brush;
}

} // namespace Gdiplus
