#pragma once

#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/Matrix.h"
#include "platform/graphics/PointF.h"
#include "platform/graphics/RectF.h"

#include <QtGui/QPainterPath>

#include <memory>
#include <optional>

namespace Gdiplus {

// A sequence of figures. Consecutive pieces of one figure join with a
// straight line; CloseFigure closes the current figure and starts a new one.
// Filled in alternate mode unless told otherwise.
class GraphicsPath {
public:
    explicit GraphicsPath(FillMode mode = FillModeAlternate);

    // An arc of the ellipse inscribed in the rectangle, from startAngle
    // sweeping sweepAngle; degrees, clockwise from the positive x axis on the
    // y-down surface, measured on the ellipse itself (the ray at that angle
    // from the centre meets the arc's point).
    Status AddArc(const RectF& rect, float startAngle, float sweepAngle);
    Status AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddLine(const PointF& p1, const PointF& p2);
    Status AddLine(float x1, float y1, float x2, float y2);
    Status AddLines(const PointF* points, int count);
    Status AddBezier(const PointF& p1, const PointF& c1, const PointF& c2, const PointF& p2);
    Status AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // Closed figures of their own.
    Status AddEllipse(const RectF& rect);
    Status AddEllipse(float x, float y, float width, float height);
    Status AddRectangle(const RectF& rect);
    Status AddPolygon(const PointF* points, int count);
    Status CloseFigure();

    std::unique_ptr<GraphicsPath> Clone() const;
    Status Transform(const Matrix& matrix);
    Status Translate(float dx, float dy);

    FillMode GetFillMode() const { return m_fillMode; }
    Status SetFillMode(FillMode mode);
    int GetPointCount() const;
    RectF GetBounds() const;
    bool IsEmpty() const { return m_path.isEmpty(); }

    // When the path is exactly one ellipse or one rectangle added whole (and
    // transformed by translations only), its rectangle; otherwise empty.
    std::optional<RectF> EllipseShape() const;
    std::optional<RectF> RectangleShape() const;

    QPainterPath ToQPainterPath() const;

private:
    enum class Shape { None, Ellipse, Rectangle, Mixed };
    void NoteShape(Shape added, const RectF& rect);
    void JoinTo(const QPointF& start);

    QPainterPath m_path;
    FillMode m_fillMode;
    bool m_figureOpen = false;
    Shape m_shape = Shape::None;
    RectF m_shapeRect;
};

} // namespace Gdiplus
