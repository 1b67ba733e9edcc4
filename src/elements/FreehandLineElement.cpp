/*
 * Draws the stroke as an open line over an optional shadow line, and measures the same two lines
 * for the extent. Draw and GetExtent share the placed points and the pens, so a change to what one
 * draws has to be made in the other as well.
 */
#include "elements/FreehandLineElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CFreehandLineElement, CCardElement, kElementSchema)

CFreehandLineElement::CFreehandLineElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_FREEHAND_LINE, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 1});
}

void CFreehandLineElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                                float gapX, int cellWidth, int cellHeight) const
{
    RectF placed;
    const std::vector<PointF> points =
        BeginStroke(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight, &placed);
    const int count = int(points.size());
    if (m_bShadow != 0) {
        // The shadow moves a copy, since the line itself still needs the points in place, and it
        // is drawn first so that it lies underneath.
        std::vector<PointF> shadow = points;
        for (PointF& p : shadow)
            p = p + PointF(float(m_nShadowDX), float(m_nShadowDY));
        const Pen shadowPen = ShadowPen();
        g->DrawLines(&shadowPen, shadow.data(), count);
    }
    const Pen linePen = LinePen();
    // Drawn whatever the width: width 0 is one device pixel.
    g->DrawLines(&linePen, points.data(), count);
    EndDraw(g);
}

CRect CFreehandLineElement::GetExtent() const
{
    const RectF placed = OwnPlace();
    const QPainterPath stroke = Polyline(PlacedPoints(placed));
    QPainterPath drawn = Stroked(stroke, LinePen());
    // Both strokes are joined before ExtentOf gets the angle, so the shadow offset turns with the
    // line, as it does in Draw.
    if (m_bShadow != 0) drawn.addPath(Stroked(stroke.translated(m_nShadowDX, m_nShadowDY), ShadowPen()));
    return ExtentOf(drawn, placed, m_nAngle);
}
