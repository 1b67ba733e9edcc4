/*
 * Gives the closed-figure base an isosceles triangle spanning the placed rectangle.
 */
#include "elements/TriangleElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CTriangleElement, CCardElement, kElementSchema)

CTriangleElement::CTriangleElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_TRIANGLE, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0});
}

void CTriangleElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    // Top middle, bottom left, bottom right.
    const PointF points[3] = {
        {r.X + r.Width / 2, r.Y}, {r.X, r.Y + r.Height}, {r.X + r.Width, r.Y + r.Height}};
    // AddPolygon closes the figure itself. A 100 x 60 rectangle at the origin gives (50, 0), (0,
    // 60) and (100, 60).
    path->AddPolygon(points, 3);
}
