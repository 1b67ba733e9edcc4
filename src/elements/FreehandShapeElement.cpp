/*
 * Draws the stroke in layers, the shadow first, then the fill, then the outline, and gathers the
 * same parts for the extent. Each layer has its own condition, and GetExtent repeats those for the
 * shadow and the outline.
 */
#include "elements/FreehandShapeElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CFreehandShapeElement, CCardElement, kElementSchema)

CFreehandShapeElement::CFreehandShapeElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_FREEHAND_SHAPE, 32, 0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFF7F7F7Fu, 0});
}

void CFreehandShapeElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                                 float gapX, int cellWidth, int cellHeight) const
{
    RectF placed;
    const std::vector<PointF> points =
        BeginStroke(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight, &placed);
    const int count = int(points.size());
    if (DropsFillShadow() && count > 0) {
        GraphicsPath shadow;
        shadow.AddLines(points.data(), count);
        shadow.CloseFigure();
        shadow.Translate(float(m_nShadowDX), float(m_nShadowDY));
        const SolidBrush shadowBrush = ShadowBrush();
        g->FillPath(&shadowBrush, &shadow);
    }
    const Pen pen = LinePen();
    // One or two points enclose no area, so there is nothing to fill.
    if (IsFilled() && count >= 3) {
        GraphicsPath figure;
        figure.AddPolygon(points.data(), count);
        FillShape(g, &placed, m_nFillStyle, DrawnFillColor1(), DrawnFillColor2(), &figure);
    }
    // Width 0 means no outline here, whereas the freehand line is still drawn at that width.
    if (m_nLineWidth > 0) g->DrawLines(&pen, points.data(), count);
    EndDraw(g);
}

CRect CFreehandShapeElement::GetExtent() const
{
    const RectF placed = OwnPlace();
    const QPainterPath stroke = Polyline(PlacedPoints(placed));
    // The bare stroke is included even without a fill or outline. The closing side needs no entry,
    // as it runs between two points already in the path.
    QPainterPath drawn = stroke;
    if (m_nLineWidth > 0) drawn.addPath(Stroked(stroke, LinePen()));
    if (DropsFillShadow()) drawn.addPath(stroke.translated(m_nShadowDX, m_nShadowDY));
    return ExtentOf(drawn, placed, m_nAngle);
}
