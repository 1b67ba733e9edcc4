/*
 * Draws shapes, text and pictures through a QPainter that the surface either owns or borrows.
 * Fills meet in FillQPath and outlines in StrokeQPath; text and pictures go to the painter from
 * their own methods. Ready guards the drawing calls against a missing painter or tool and records
 * which it was. The world and base transforms are kept apart here while the painter holds only
 * their product, so a change to either must be followed by ApplyWorld.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/BandedDrawing.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/StringFormat.h"
#include "platform/graphics/StringLayout.h"
#include "platform/graphics/WideStroke.h"

#include <QtGui/QImage>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

QPolygonF Polygon(const PointF* points, int count)
{
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon.append(points[i].ToQPointF());
    return polygon;
}

QPainterPath EllipsePath(const RectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect.ToQRectF());
    return path;
}

QPainterPath RectanglePath(const RectF& rect)
{
    QPainterPath path;
    path.addRect(rect.ToQRectF());
    return path;
}

} // namespace

Graphics::Graphics(Bitmap* bitmap)
{
    // On failure m_painter stays null, and later drawing calls report WrongState.
    if (!bitmap || bitmap->Image().isNull()) {
        Keep(InvalidParameter);
        return;
    }
    // The painter works on the bitmap's own image until the destructor ends it, so the bitmap must
    // outlive the surface.
    m_ownPainter = std::make_unique<QPainter>(&bitmap->MutableImage());
    m_painter = m_ownPainter.get();
    ApplyWorld();
}

Graphics::Graphics(QImage* image)
{
    if (!image || image->isNull()) {
        Keep(InvalidParameter);
        return;
    }
    m_ownPainter = std::make_unique<QPainter>(image);
    m_painter = m_ownPainter.get();
    ApplyWorld();
}

Graphics::Graphics(QPaintDevice* device)
{
    if (!device) {
        Keep(InvalidParameter);
        return;
    }
    m_ownPainter = std::make_unique<QPainter>();
    // A device can refuse to be painted on. The painter is dropped then, so that nothing draws
    // with an inactive one.
    if (!m_ownPainter->begin(device)) {
        m_ownPainter.reset();
        Keep(GenericError);
        return;
    }
    m_painter = m_ownPainter.get();
    ApplyWorld();
}

Graphics::Graphics(QPainter* painter) : m_painter(painter)
{
    if (!painter || !painter->isActive()) {
        // Clearing the pointer also keeps the destructor from restoring a state that was never
        // saved.
        m_painter = nullptr;
        Keep(InvalidParameter);
        return;
    }
    // Saved before ApplyWorld changes the transform and the antialiasing hint. The destructor's
    // restore is the other half of this pair.
    painter->save();
    m_base = painter->worldTransform();
    ApplyWorld();
}

Graphics::~Graphics()
{
    // A borrowed painter must still be alive here, with each later save already matched by a
    // restore, or the wrong state comes back.
    if (m_ownPainter)
        m_ownPainter->end();
    else if (m_painter)
        m_painter->restore();
}

Status Graphics::Keep(Status s)
{
    // Ok doesn't clear an earlier failure, so a caller can make several calls and ask once at the
    // end.
    if (s != Ok) m_lastStatus = s;
    return s;
}

Status Graphics::GetLastStatus()
{
    const Status s = m_lastStatus;
    m_lastStatus = Ok;
    return s;
}

void Graphics::ApplyWorld()
{
    if (!m_painter) return;
    // In Qt's products the left transform acts first. With a world shift of 3 and a base zoom of
    // 2, x = 1 lands on (1 + 3) * 2 = 8; the other order would give 5.
    m_painter->setWorldTransform(m_world * m_base);
    // The other modes draw with hard edges.
    m_painter->setRenderHint(QPainter::Antialiasing, m_smoothing == SmoothingModeAntiAlias ||
                                                         m_smoothing == SmoothingModeHighQuality);
}

void Graphics::SetBaseTransform(const QTransform& base)
{
    // Replaces the base outright, including the one taken from a borrowed painter.
    m_base = base;
    ApplyWorld();
}

void Graphics::SetDpi(float dpiX, float dpiY)
{
    // Both values must be positive, or neither is changed.
    if (dpiX > 0 && dpiY > 0) {
        m_dpiX = dpiX;
        m_dpiY = dpiY;
    }
}

Status Graphics::TranslateTransform(float dx, float dy, MatrixOrder order)
{
    Matrix m;
    m.Translate(dx, dy);
    return MultiplyTransform(m, order);
}

Status Graphics::RotateTransform(float degrees, MatrixOrder order)
{
    Matrix m;
    m.Rotate(degrees);
    return MultiplyTransform(m, order);
}

Status Graphics::ScaleTransform(float sx, float sy, MatrixOrder order)
{
    Matrix m;
    m.Scale(sx, sy);
    return MultiplyTransform(m, order);
}

Status Graphics::MultiplyTransform(const Matrix& matrix, MatrixOrder order)
{
    const QTransform& t = matrix.ToQTransform();
    // A prepended step acts before those already there. After a shift by 10, a prepended scale of
    // 2 takes x = 5 to 5 * 2 + 10 = 20, an appended one to (5 + 10) * 2 = 30.
    m_world = order == MatrixOrderPrepend ? t * m_world : m_world * t;
    ApplyWorld();
    return Ok;
}

Status Graphics::SetTransform(const Matrix& matrix)
{
    m_world = matrix.ToQTransform();
    ApplyWorld();
    return Ok;
}

Status Graphics::GetTransform(Matrix* matrix) const
{
    // This method is const, so the failure is only returned and GetLastStatus won't show it.
    if (!matrix) return InvalidParameter;
    *matrix = Matrix(m_world);
    return Ok;
}

Status Graphics::ResetTransform()
{
    m_world.reset();
    ApplyWorld();
    return Ok;
}

QTransform Graphics::DeviceTransform() const
{
    // The painter's matrix can hold more than this product, such as a window-to-viewport mapping,
    // so the painter is asked when there is one.
    return m_painter ? m_painter->deviceTransform() : m_world * m_base;
}

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    // A value outside the range leaves the earlier mode in force.
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias) return Keep(InvalidParameter);
    m_smoothing = mode;
    ApplyWorld();
    return Ok;
}

bool Graphics::Ready(const void* tool)
{
    // The painter is tested first, so without one the status is WrongState even when the tool is
    // null too.
    if (!m_painter) {
        Keep(WrongState);
        return false;
    }
    if (!tool) {
        Keep(InvalidParameter);
        return false;
    }
    return true;
}

Status Graphics::Clear(const Color& color)
{
    // Clearing needs no tool; passing this, which is never null, leaves just the painter to be
    // tested. On failure Ready has just set m_lastStatus, so it holds the reason.
    if (!Ready(this)) return m_lastStatus;
    m_painter->save();
    // The rectangle below is in device pixels, so neither transform may move or scale it.
    m_painter->resetTransform();
    // Source mode replaces the pixels, alpha included. With the usual blending, clearing to a
    // transparent colour would leave the old picture showing.
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->fillRect(
        QRectF(QPointF(0, 0), QSizeF(m_painter->device()->width(), m_painter->device()->height())),
        color.ToQColor());
    m_painter->restore();
    return Ok;
}

Status Graphics::FillQPath(const Brush* brush, const QPainterPath& path)
{
    if (!Ready(brush)) return m_lastStatus;
    const QBrush qbrush = brush->ToQBrush(DeviceTransform());
    // A brush that yields nothing to paint with counts as an error, not as an empty fill.
    if (qbrush.style() == Qt::NoBrush) return Keep(InvalidParameter);
    // The hint stays on the painter after a call, and DrawImage turns it on, so each fill sets it
    // anew.
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, brush->SmoothTexture());
    const auto area = brush->PaintedArea();
    // When the figure is exactly the brush's area, a clip would cut nothing away.
    if (!area || *area == path) {
        m_painter->fillPath(path, qbrush);
        return Ok;
    }
    // The brush paints only its own area: clipped to it rather than cut out
    // with the path clipper, whose work grows with the square of the edges
    // (a scribble of a thousand points took half a minute).
    m_painter->save();
    // Intersecting keeps a clip that is already set in force, and the restore below brings it back
    // unchanged.
    m_painter->setClipPath(*area, Qt::IntersectClip);
    m_painter->fillPath(path, qbrush);
    m_painter->restore();
    return Ok;
}

Status Graphics::StrokeQPath(const Pen* pen, const QPainterPath& path)
{
    if (!Ready(pen)) return m_lastStatus;
    const QPaintDevice* surface = m_painter->device();
    // The surface rectangle is in device pixels, to go with the device transform. Below, the
    // returned pen and path are used together in place of the arguments.
    const CWideStroke::Stroke stroke = CWideStroke::Limited(
        pen->ToQPen(), path, m_painter->deviceTransform(), QRectF(0, 0, surface->width(), surface->height()));
    // StrokeAsOutline returns false only before it has drawn anything, so falling through never
    // draws a line twice.
    if (CBandedDrawing::InBand() && StrokeAsOutline(stroke.pen, stroke.path)) return Ok;
    m_painter->strokePath(stroke.path, stroke.pen);
    return Ok;
}

// Qt steps a line of a device pixel or less from where the clip cuts it,
// and dashes a line from the clip's edge on, so the same line comes out a
// shade different under another clip. In a band such lines are drawn as
// their outlines, filled, which every clip cuts alike: a thin line as its
// one-pixel outline in device pixels, a dashed one as the outline of its
// dashes.
bool Graphics::StrokeAsOutline(const QPen& pen, const QPainterPath& path)
{
    if (pen.style() == Qt::NoPen) return false;
    const QTransform device = m_painter->deviceTransform();
    // The root of the area scale serves as one scale for uneven transforms: 2 across and 8 down
    // give sqrt(16) = 4, so a pen 0.2 wide counts as 0.8 pixels. The absolute value allows for
    // mirroring, where the determinant is negative.
    const double scale = std::sqrt(std::abs(device.determinant()));
    // A cosmetic pen's width is in device pixels already, and width 0 draws as one pixel.
    const double width = pen.isCosmetic() ? std::max(pen.widthF(), 1.0) : pen.widthF() * scale;
    const bool thin = width <= 1.0;
    // Wide solid lines are neither stepped nor dashed, so they are left to the normal stroke.
    if (!thin && pen.style() == Qt::SolidLine) return false;
    if (!thin) {
        m_painter->fillPath(QPainterPathStroker(pen).createStroke(path), pen.brush());
        return true;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(1.0);
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    if (pen.style() != Qt::SolidLine) {
        // Dash lengths count in pen widths, so at width 1 a dash of 3 is three device pixels long.
        stroker.setDashPattern(pen.dashPattern());
        stroker.setDashOffset(pen.dashOffset());
    }
    // The path is mapped before it is outlined, so the line is one pixel wide in every direction
    // even under an uneven scale. The transform must then be reset for the fill, or it would apply
    // twice.
    const QPainterPath outline = stroker.createStroke(device.map(path));
    m_painter->save();
    m_painter->resetTransform();
    m_painter->fillPath(outline, pen.brush());
    m_painter->restore();
    return true;
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect)
{
    return FillQPath(brush, RectanglePath(rect));
}

Status Graphics::FillRectangle(const Brush* brush, float x, float y, float width, float height)
{
    return FillRectangle(brush, RectF(x, y, width, height));
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect)
{
    return FillRectangle(brush, RectF(float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)));
}

Status Graphics::FillRectangle(const Brush* brush, int x, int y, int width, int height)
{
    return FillRectangle(brush, Rect(x, y, width, height));
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect)
{
    return FillQPath(brush, EllipsePath(rect));
}

Status Graphics::FillEllipse(const Brush* brush, float x, float y, float width, float height)
{
    return FillEllipse(brush, RectF(x, y, width, height));
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, int count, FillMode mode)
{
    // Fewer than three points enclose no area.
    if (!points || count < 3) return Keep(InvalidParameter);
    QPainterPath path;
    path.addPolygon(Polygon(points, count));
    path.closeSubpath();
    // In a five-pointed star drawn in one stroke, the middle is wound around twice: the winding
    // rule fills it, the odd-even rule leaves it empty.
    path.setFillRule(mode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    return FillQPath(brush, path);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!path) return Keep(InvalidParameter);
    return FillQPath(brush, path->ToQPainterPath());
}

Status Graphics::DrawLine(const Pen* pen, const PointF& p1, const PointF& p2)
{
    QPainterPath path(p1.ToQPointF());
    path.lineTo(p2.ToQPointF());
    return StrokeQPath(pen, path);
}

Status Graphics::DrawLine(const Pen* pen, float x1, float y1, float x2, float y2)
{
    return DrawLine(pen, PointF(x1, y1), PointF(x2, y2));
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, int count)
{
    // Unlike a polygon, the line stays open: the last point isn't joined to the first.
    if (!points || count < 2) return Keep(InvalidParameter);
    QPainterPath path;
    path.addPolygon(Polygon(points, count));
    return StrokeQPath(pen, path);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect)
{
    return StrokeQPath(pen, RectanglePath(rect));
}

Status Graphics::DrawRectangle(const Pen* pen, float x, float y, float width, float height)
{
    return DrawRectangle(pen, RectF(x, y, width, height));
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect)
{
    return StrokeQPath(pen, EllipsePath(rect));
}

Status Graphics::DrawEllipse(const Pen* pen, float x, float y, float width, float height)
{
    return DrawEllipse(pen, RectF(x, y, width, height));
}

Status Graphics::DrawArc(const Pen* pen, const RectF& rect, float startAngle, float sweepAngle)
{
    GraphicsPath path;
    const Status s = path.AddArc(rect, startAngle, sweepAngle);
    // The failure belongs to the local path, so it is copied to the surface, where the caller can
    // read it.
    if (s != Ok) return Keep(s);
    return StrokeQPath(pen, path.ToQPainterPath());
}

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, int count)
{
    // Two points are enough for an outline, which runs there and back, though not for a fill.
    if (!points || count < 2) return Keep(InvalidParameter);
    QPainterPath path;
    path.addPolygon(Polygon(points, count));
    path.closeSubpath();
    return StrokeQPath(pen, path);
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!path) return Keep(InvalidParameter);
    return StrokeQPath(pen, path->ToQPainterPath());
}

Status Graphics::DrawBezier(const Pen* pen, const PointF& p1, const PointF& c1, const PointF& c2,
                            const PointF& p2)
{
    QPainterPath path(p1.ToQPointF());
    path.cubicTo(c1.ToQPointF(), c2.ToQPointF(), p2.ToQPointF());
    return StrokeQPath(pen, path);
}

Status Graphics::DrawBezier(const Pen* pen, float x1, float y1, float x2, float y2, float x3, float y3,
                            float x4, float y4)
{
    return DrawBezier(pen, PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status Graphics::DrawString(const QString& text, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush)
{
    if (!Ready(font) || !Ready(brush)) return m_lastStatus;
    const StringFormat defaults;
    // The font is made for the device that the layout measures on, as its point size depends on
    // that device's resolution. The vertical resolution alone sets the size.
    const QFont qfont = font->ToQFont(m_dpiY, m_painter->device());
    const StringLayout lines(text, qfont, m_painter->device(), layout, format ? *format : defaults);
    lines.Draw(m_painter, brush->ToQBrush(DeviceTransform()));
    return Ok;
}

Status Graphics::DrawString(const QString& text, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush, const Brush* shadowBrush,
                            PointF shadowOffset)
{
    if (!Ready(font) || !Ready(brush) || !Ready(shadowBrush)) return m_lastStatus;
    const StringFormat defaults;
    const QFont qfont = font->ToQFont(m_dpiY, m_painter->device());
    const StringLayout lines(text, qfont, m_painter->device(), layout, format ? *format : defaults);
    lines.Draw(m_painter, shadowBrush->ToQBrush(DeviceTransform()), QPointF(shadowOffset.X, shadowOffset.Y));
    lines.Draw(m_painter, brush->ToQBrush(DeviceTransform()));
    return Ok;
}

Status Graphics::MeasureString(const QString& text, const Font* font, const RectF& layout,
                               const StringFormat* format, RectF* bounds) const
{
    // As in GetTransform, failures are returned but not kept, and bounds is left untouched.
    if (!font || !bounds) return InvalidParameter;
    if (!m_painter) return WrongState;
    const StringFormat defaults;
    const QFont qfont = font->ToQFont(m_dpiY, m_painter->device());
    *bounds = StringLayout(text, qfont, m_painter->device(), layout, format ? *format : defaults).Bounds();
    return Ok;
}

Status Graphics::DrawImage(const Bitmap* image, float x, float y)
{
    // Tested here because the size is read from the picture before the rectangle form can check
    // it.
    if (!image) return Keep(InvalidParameter);
    return DrawImage(image, RectF(x, y, float(image->GetWidth()), float(image->GetHeight())));
}

Status Graphics::DrawImage(const Bitmap* image, int x, int y)
{
    return DrawImage(image, float(x), float(y));
}

Status Graphics::DrawImage(const Bitmap* image, const RectF& rect)
{
    if (!Ready(image)) return m_lastStatus;
    // A bitmap object may exist and still hold no picture.
    if (image->Image().isNull()) return Keep(InvalidParameter);
    // Smooths the picture when the rectangle or the transform scales it.
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter->drawImage(rect.ToQRectF(), image->Image());
    return Ok;
}

Status Graphics::DrawImage(const Bitmap* image, float x, float y, float width, float height)
{
    return DrawImage(image, RectF(x, y, width, height));
}

} // namespace Gdiplus
