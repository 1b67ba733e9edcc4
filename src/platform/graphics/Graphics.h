#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/Matrix.h"
#include "platform/graphics/PointF.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/RectF.h"

#include <QtCore/QString>
#include <QtGui/QTransform>

#include <memory>

class QImage;
class QPaintDevice;
class QPainter;
class QPen;

namespace Gdiplus {

class Bitmap;
class Font;
class GraphicsPath;
class Pen;
class StringFormat;

// A drawing surface over a bitmap, a Qt image, any paint device (a printer)
// or a painter that is already active (the view's). Coordinates pass
// through the world transform, then the base transform (zoom, printer
// units, export scale), to device pixels. Device pixel (i, j) covers the
// square [i, i+1) x [j, j+1), so whole-number rectangles cover whole pixels.
// A failing call returns and keeps its status; nothing is thrown.
class Graphics {
public:
    explicit Graphics(Bitmap* bitmap);
    explicit Graphics(QImage* image);
    explicit Graphics(QPaintDevice* device);
    // Over an active painter, whose current transform becomes the base; the
    // painter's state is restored when the surface goes.
    explicit Graphics(QPainter* painter);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static std::unique_ptr<Graphics> FromImage(Bitmap* bitmap) { return std::make_unique<Graphics>(bitmap); }

    // The last failing status, reset by reading it.
    Status GetLastStatus();

    // Base transform (under the world transform).
    void SetBaseTransform(const QTransform& base);
    const QTransform& GetBaseTransform() const { return m_base; }
    // World units per inch before the world transform, by which text in
    // points is sized. Card drawing counts in units of 1/100 inch on every
    // surface (the canvas at any zoom, paper, pictures at any scale), so a
    // point is 100/72 units whatever the device's resolution and text breaks
    // its lines at the same words everywhere. A surface whose world units
    // are something else (a picture drawn in pixels) sets its own.
    static constexpr float WORLD_UNITS_PER_INCH = 100;
    void SetDpi(float dpiX, float dpiY);
    float GetDpiX() const { return m_dpiX; }
    float GetDpiY() const { return m_dpiY; }

    // World transform; angles in degrees, clockwise on the y-down surface.
    Status TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(float degrees, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
    Status MultiplyTransform(const Matrix& matrix, MatrixOrder order = MatrixOrderPrepend);
    Status SetTransform(const Matrix& matrix);
    Status GetTransform(Matrix* matrix) const;
    // Back to the identity world transform, over the base.
    Status ResetTransform();
    // World coordinates to device pixels.
    QTransform DeviceTransform() const;

    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return m_smoothing; }

    Status Clear(const Color& color);

    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status FillRectangle(const Brush* brush, float x, float y, float width, float height);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillRectangle(const Brush* brush, int x, int y, int width, int height);
    Status FillEllipse(const Brush* brush, const RectF& rect);
    Status FillEllipse(const Brush* brush, float x, float y, float width, float height);
    Status FillPolygon(const Brush* brush, const PointF* points, int count,
                       FillMode mode = FillModeAlternate);
    Status FillPath(const Brush* brush, const GraphicsPath* path);

    Status DrawLine(const Pen* pen, const PointF& p1, const PointF& p2);
    Status DrawLine(const Pen* pen, float x1, float y1, float x2, float y2);
    Status DrawLines(const Pen* pen, const PointF* points, int count);
    Status DrawRectangle(const Pen* pen, const RectF& rect);
    Status DrawRectangle(const Pen* pen, float x, float y, float width, float height);
    Status DrawEllipse(const Pen* pen, const RectF& rect);
    Status DrawEllipse(const Pen* pen, float x, float y, float width, float height);
    Status DrawArc(const Pen* pen, const RectF& rect, float startAngle, float sweepAngle);
    Status DrawPolygon(const Pen* pen, const PointF* points, int count);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status DrawBezier(const Pen* pen, const PointF& p1, const PointF& c1, const PointF& c2, const PointF& p2);
    Status DrawBezier(const Pen* pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                      float y4);

    // Text laid out in the rectangle by the format (null: the default format).
    Status DrawString(const QString& text, const Font* font, const RectF& layout, const StringFormat* format,
                      const Brush* brush);
    // The same with a shadow drawn first, moved by shadowOffset: the text
    // is laid out once for both.
    Status DrawString(const QString& text, const Font* font, const RectF& layout, const StringFormat* format,
                      const Brush* brush, const Brush* shadowBrush, PointF shadowOffset);
    // The rectangle the laid-out text takes.
    Status MeasureString(const QString& text, const Font* font, const RectF& layout,
                         const StringFormat* format, RectF* bounds) const;

    // A picture at its own pixel size in world units, or stretched into a rectangle.
    Status DrawImage(const Bitmap* image, float x, float y);
    Status DrawImage(const Bitmap* image, int x, int y);
    Status DrawImage(const Bitmap* image, const RectF& rect);
    Status DrawImage(const Bitmap* image, float x, float y, float width, float height);

    // The painter underneath, for the few callers that draw with Qt directly.
    QPainter* Painter() const { return m_painter; }

private:
    Status Keep(Status s);
    void ApplyWorld();
    bool Ready(const void* tool);
    Status FillQPath(const Brush* brush, const QPainterPath& path);
    Status StrokeQPath(const Pen* pen, const QPainterPath& path);
    bool StrokeAsOutline(const QPen& pen, const QPainterPath& path);

    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter = nullptr;
    QTransform m_base;
    QTransform m_world;
    SmoothingMode m_smoothing = SmoothingModeNone;
    float m_dpiX = WORLD_UNITS_PER_INCH;
    float m_dpiY = WORLD_UNITS_PER_INCH;
    Status m_lastStatus = Ok;
};

} // namespace Gdiplus
