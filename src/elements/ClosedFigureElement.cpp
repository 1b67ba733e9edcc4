/*
 * Draws closed shapes and measures what they paint, leaving derived classes to supply the figure,
 * an extra turn and details. Draw and GetExtent build the same figure in the unturned rectangle
 * and apply the turn afterwards, so a change to one usually needs its match in the other.
 */
#include "elements/ClosedFigureElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/Matrix.h"

#include <cmath>
#include <numbers>

using namespace Gdiplus;

void CClosedFigureElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                                float gapX, int cellWidth, int cellHeight) const
{
    const RectF placed = BeginDraw(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    GraphicsPath figure;
    BuildFigure(&figure, placed);
    const int figureTurn = FigureTurn();
    TurnAbout(g, placed, SaturatedInt(std::int64_t(m_nAngle) + figureTurn));
    if (DropsFillShadow()) {
        const QPointF d = ShadowOffset();
        // Transform changes a path in place, so the shadow works on a copy and the figure stays
        // put for the fill and outline.
        const std::unique_ptr<GraphicsPath> shadow = figure.Clone();
        Matrix offset;
        offset.Translate(float(d.x()), float(d.y()));
        shadow->Transform(offset);
        const SolidBrush shadowBrush = ShadowBrush();
        g->FillPath(&shadowBrush, shadow.get());
    }
    const Pen pen = LinePen();
    if (IsFilled()) FillShape(g, &placed, m_nFillStyle, DrawnFillColor1(), DrawnFillColor2(), &figure);
    if (m_nLineWidth > 0) g->DrawPath(&pen, &figure);
    DrawDetails(g, pen, placed);
    EndDraw(g);
}

QPointF CClosedFigureElement::ShadowOffset() const
{
    // The offset is turned back by the figure's own extra turn.
    const double t = FigureTurn() * std::numbers::pi / 180.0;
    // With an extra turn of 90 degrees the offset (4,0) becomes (0,4), which the world's turn
    // brings back to (4,0) before the element's own angle applies.
    return QPointF(m_nShadowDX * std::cos(t) - m_nShadowDY * std::sin(t),
                   m_nShadowDX * std::sin(t) + m_nShadowDY * std::cos(t));
}

CRect CClosedFigureElement::GetExtent() const
{
    const RectF placed = OwnPlace();
    GraphicsPath figure;
    BuildFigure(&figure, placed);
    const QPainterPath shape = figure.ToQPainterPath();
    const Pen pen = LinePen();
    QPainterPath drawn = shape;
    if (m_nLineWidth > 0) drawn.addPath(Stroked(shape, pen));
    // Not tied to the line width, because Draw calls DrawDetails at width 0 as well.
    drawn.addPath(Stroked(DetailsOutside(placed), pen));
    if (DropsFillShadow()) drawn.addPath(shape.translated(ShadowOffset()));
    return ExtentOf(drawn, placed, m_nAngle + FigureTurn());
}
