#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/PointF.h"
#include "platform/graphics/RectF.h"

#include <QtGui/QPainterPath>

namespace Gdiplus {

class GraphicsPath;

// A gradient from a centre colour at the centre point to a surround colour
// on the path's outline, along each ray from the centre. Ellipses and
// rectangles are exact; other paths use their flattened outline, which must
// be convex around the centre. The brush paints nothing outside its path.
class PathGradientBrush : public Brush {
public:
    explicit PathGradientBrush(const GraphicsPath* path);

    Status SetCenterPoint(const PointF& point);
    PointF GetCenterPoint() const { return m_centre; }
    Status SetCenterColor(const Color& color);
    Color GetCenterColor() const { return m_centreColor; }
    // One colour for the whole outline; several are accepted when equal
    // (NotImplemented otherwise). *count is set to the number taken.
    Status SetSurroundColors(const Color* colors, int* count);
    Color GetSurroundColor() const { return m_surroundColor; }

    std::unique_ptr<Brush> Clone() const override;
    QBrush ToQBrush(const QTransform& worldToDevice) const override;
    std::optional<QPainterPath> PaintedArea() const override { return m_path; }
    bool SmoothTexture() const override { return true; }

private:
    enum class Outline { Ellipse, Rectangle, Polygon };
    QBrush EllipseBrush() const;
    QBrush TextureBrush(const QTransform& worldToDevice) const;

    QPainterPath m_path;
    Outline m_outline = Outline::Polygon;
    RectF m_bounds;
    QPolygonF m_polygon;
    PointF m_centre;
    Color m_centreColor = Color(0xFFFFFFFFu);
    Color m_surroundColor = Color(0xFFFFFFFFu);
};

} // namespace Gdiplus
