/*
 * Builds a QPainterPath from figures and remembers whether the whole path is still one plain
 * ellipse or rectangle. Lines, arcs and Beziers enter through JoinTo, which uses m_figureOpen to
 * choose between starting a figure and continuing the current one. Closed shapes clear that flag,
 * so the next open piece starts afresh. Adding a piece also reports to NoteShape, and Transform
 * keeps the remembered rectangle in step with the path. Invalid arguments are refused before the
 * path is touched.
 */
#include "platform/graphics/GraphicsPath.h"

#include "platform/graphics/ArcAngles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gdiplus {

GraphicsPath::GraphicsPath(FillMode mode) : m_fillMode(mode)
{
    m_path.setFillRule(mode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
}

// The first piece decides the shape if it is an ellipse or rectangle; whatever follows makes it
// Mixed, and Mixed is final. An ellipse and then a rectangle go None, Ellipse, Mixed.
void GraphicsPath::NoteShape(Shape added, const RectF& rect)
{
    if (m_shape == Shape::None && added != Shape::Mixed) {
        m_shape = added;
        m_shapeRect = rect;
    } else {
        m_shape = Shape::Mixed;
    }
}

// A new piece starts the figure there, or joins the figure with a line.
void GraphicsPath::JoinTo(const QPointF& start)
{
    if (!m_figureOpen) {
        m_path.moveTo(start);
        m_figureOpen = true;
    } else if (m_path.currentPosition() != start) {
        // Skipped when the pen is already there, so touching pieces get no zero-length line
        // between them.
        m_path.lineTo(start);
    }
}

// The arc as cubic Bezier pieces of at most a quarter turn each, with
// exact end points.
Status GraphicsPath::AddArc(const RectF& rect, float startAngle, float sweepAngle)
{
    if (rect.Width <= 0 || rect.Height <= 0) return InvalidParameter;
    // The span comes back as parametric degrees, which is what the cosine and sine below need when
    // the rectangle is not square.
    const ArcAngles::Span span = ArcAngles::ParametricSpan(rect.Width, rect.Height, startAngle, sweepAngle);
    const double rx = rect.Width / 2.0, ry = rect.Height / 2.0;
    const double cx = rect.X + rx, cy = rect.Y + ry;
    auto at = [&](double t) { return QPointF(cx + rx * std::cos(t), cy + ry * std::sin(t)); };
    auto tangent = [&](double t) { return QPointF(-rx * std::sin(t), ry * std::cos(t)); };
    const double t0 = span.start * std::numbers::pi / 180.0;
    const double t1 = span.end * std::numbers::pi / 180.0;
    JoinTo(at(t0));
    // A span of 100 degrees gives ceil(1.11) = 2 pieces of 50. The small slack stops rounding
    // noise from splitting an exact quarter turn, and the minimum of 1 keeps a zero sweep from
    // dividing by zero.
    const int pieces = std::max(1, int(std::ceil(std::abs(t1 - t0) / (std::numbers::pi / 2) - 1e-9)));
    const double step = (t1 - t0) / pieces;
    // Control point distance along the tangent: about 0.5523 for a quarter turn. A negative sweep
    // makes it negative, so the control points follow the direction of travel.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double a = t0 + i * step;
        const double b = i + 1 == pieces ? t1 : a + step;
        m_path.cubicTo(at(a) + k * tangent(a), at(b) - k * tangent(b), at(b));
    }
    NoteShape(Shape::Mixed, rect);
    return Ok;
}

Status GraphicsPath::AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle)
{
    return AddArc(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddLine(const PointF& p1, const PointF& p2)
{
    JoinTo(p1.ToQPointF());
    m_path.lineTo(p2.ToQPointF());
    NoteShape(Shape::Mixed, {});
    return Ok;
}

Status GraphicsPath::AddLine(float x1, float y1, float x2, float y2)
{
    return AddLine(PointF(x1, y1), PointF(x2, y2));
}

Status GraphicsPath::AddLines(const PointF* points, int count)
{
    // A single point is accepted: it starts a figure, or extends the open one by a line.
    if (!points || count < 1) return InvalidParameter;
    JoinTo(points[0].ToQPointF());
    for (int i = 1; i < count; ++i)
        m_path.lineTo(points[i].ToQPointF());
    NoteShape(Shape::Mixed, {});
    return Ok;
}

Status GraphicsPath::AddBezier(const PointF& p1, const PointF& c1, const PointF& c2, const PointF& p2)
{
    JoinTo(p1.ToQPointF());
    m_path.cubicTo(c1.ToQPointF(), c2.ToQPointF(), p2.ToQPointF());
    NoteShape(Shape::Mixed, {});
    return Ok;
}

Status GraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    return AddBezier(PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status GraphicsPath::AddEllipse(const RectF& rect)
{
    m_path.addEllipse(rect.ToQRectF());
    m_figureOpen = false;
    NoteShape(Shape::Ellipse, rect);
    return Ok;
}

Status GraphicsPath::AddEllipse(float x, float y, float width, float height)
{
    return AddEllipse(RectF(x, y, width, height));
}

Status GraphicsPath::AddRectangle(const RectF& rect)
{
    m_path.addRect(rect.ToQRectF());
    m_figureOpen = false;
    NoteShape(Shape::Rectangle, rect);
    return Ok;
}

Status GraphicsPath::AddPolygon(const PointF* points, int count)
{
    if (!points || count < 3) return InvalidParameter;
    // Uses moveTo rather than JoinTo, so an open figure is left unclosed and no line links it to
    // the polygon.
    m_path.moveTo(points[0].ToQPointF());
    for (int i = 1; i < count; ++i)
        m_path.lineTo(points[i].ToQPointF());
    m_path.closeSubpath();
    m_figureOpen = false;
    NoteShape(Shape::Mixed, {});
    return Ok;
}

Status GraphicsPath::CloseFigure()
{
    if (m_figureOpen) m_path.closeSubpath();
    m_figureOpen = false;
    return Ok;
}

std::unique_ptr<GraphicsPath> GraphicsPath::Clone() const
{
    // The copy also takes the open-figure flag, so adding a line to it continues the same figure.
    return std::make_unique<GraphicsPath>(*this);
}

Status GraphicsPath::Transform(const Matrix& matrix)
{
    const QTransform& t = matrix.ToQTransform();
    m_path = t.map(m_path);
    // QTransform types are ordered by complexity, so this admits identity and pure translation.
    // Moving by (5, 3) shifts the remembered rectangle; scaling by 2 turns an Ellipse into Mixed
    // although the outline is still an ellipse.
    if (t.type() <= QTransform::TxTranslate)
        m_shapeRect.Offset(float(t.dx()), float(t.dy()));
    else if (m_shape != Shape::None)
        m_shape = Shape::Mixed;
    return Ok;
}

Status GraphicsPath::Translate(float dx, float dy)
{
    Matrix m;
    m.Translate(dx, dy);
    return Transform(m);
}

Status GraphicsPath::SetFillMode(FillMode mode)
{
    m_fillMode = mode;
    // The Qt path carries its own fill rule, which must change together with m_fillMode.
    m_path.setFillRule(mode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    return Ok;
}

int GraphicsPath::GetPointCount() const
{
    // Counts Qt path elements, where a cubic takes three: a quarter arc on an empty path gives 1 +
    // 3 = 4.
    return m_path.elementCount();
}

RectF GraphicsPath::GetBounds() const
{
    return RectF::FromQRectF(m_path.boundingRect());
}

std::optional<RectF> GraphicsPath::EllipseShape() const
{
    if (m_shape == Shape::Ellipse) return m_shapeRect;
    return std::nullopt;
}

std::optional<RectF> GraphicsPath::RectangleShape() const
{
    if (m_shape == Shape::Rectangle) return m_shapeRect;
    return std::nullopt;
}

QPainterPath GraphicsPath::ToQPainterPath() const
{
    // Returned by value with its fill rule, so later additions here do not reach the caller's
    // path.
    return m_path;
}

} // namespace Gdiplus
