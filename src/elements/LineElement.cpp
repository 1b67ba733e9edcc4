/*
 * Draws one straight line whose direction is kept apart from the rectangle, since a rectangle
 * alone cannot tell a rising diagonal from a falling one. Draw and GetExtent both take the ends
 * from Endpoints, once for the placed rectangle and once for that rectangle moved by the shadow
 * offset.
 */
#include "elements/LineElement.h"

#include "imaging/FillShape.h"
#include "platform/core/Archive.h"
#include "platform/graphics/Graphics.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CLineElement, CCardElement, kElementSchema)

CLineElement::CLineElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_LINE, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 1});
    // The direction of the drag is not looked at here.
    m_nOrientation = FallingDiagonal;
}

void CLineElement::Serialize(CArchive& ar)
{
    // The orientation follows the base block, and reading must keep the order of writing.
    CCardElement::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nOrientation;
    else
        ar >> m_nOrientation;
}

std::unique_ptr<CCardElement> CLineElement::Clone() const
{
    auto copy = TypedCopy(*this);
    copy->m_nOrientation = m_nOrientation;
    return copy;
}

// In a rectangle at (10, 20) of 100 by 50, the rising diagonal runs from (10, 70) to (110, 20) and
// the falling one from (10, 20) to (110, 70).
void CLineElement::Endpoints(int orientation, const RectF& r, PointF* from, PointF* to)
{
    const float right = r.X + r.Width;
    const float bottom = r.Y + r.Height;
    switch (orientation) {
    case TopEdge:
        *from = PointF(r.X, r.Y);
        *to = PointF(right, r.Y);
        break;
    case LeftEdge:
        *from = PointF(r.X, r.Y);
        *to = PointF(r.X, bottom);
        break;
    case RisingDiagonal:
        *from = PointF(r.X, bottom);
        *to = PointF(right, r.Y);
        break;
    default:
        *from = PointF(r.X, r.Y);
        *to = PointF(right, bottom);
        break;
    }
}

void CLineElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                        float gapX, int cellWidth, int cellHeight) const
{
    const RectF placed = BeginDraw(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    // Turning before either line is drawn makes the shadow offset turn with the element.
    TurnAbout(g, placed, m_nAngle);
    const Pen linePen = LinePen();
    const Pen shadowPen = ShadowPen();
    PointF from, to;
    if (m_bShadow != 0) {
        RectF shadowRect = placed;
        shadowRect.Offset(float(m_nShadowDX), float(m_nShadowDY));
        Endpoints(m_nOrientation, shadowRect, &from, &to);
        g->DrawLine(&shadowPen, from, to);
    }
    // Drawn whatever the width: width 0 is one device pixel.
    Endpoints(m_nOrientation, placed, &from, &to);
    g->DrawLine(&linePen, from, to);
    EndDraw(g);
}

CRect CLineElement::GetExtent() const
{
    const RectF placed = OwnPlace();
    const auto line = [this](const RectF& r) {
        PointF from, to;
        Endpoints(m_nOrientation, r, &from, &to);
        QPainterPath path(from.ToQPointF());
        path.lineTo(to.ToQPointF());
        return path;
    };
    // A bare line has no thickness, so the area its pen covers is what gets measured.
    QPainterPath drawn = Stroked(line(placed), LinePen());
    if (m_bShadow != 0) {
        RectF shadowRect = placed;
        shadowRect.Offset(float(m_nShadowDX), float(m_nShadowDY));
        drawn.addPath(Stroked(line(shadowRect), ShadowPen()));
    }
    return ExtentOf(drawn, placed, m_nAngle);
}
