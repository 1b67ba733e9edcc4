/*
 * Builds a rectangle whose corners are quarter circles, as one closed path that the closed-figure
 * base asks for with the placed rectangle.
 */
#include "elements/RoundRectElement.h"

#include "elements/ShapeConstants.h"
#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <algorithm>

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CRoundRectElement, CCardElement, kElementSchema)

CRoundRectElement::CRoundRectElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_ROUNDRECT, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0});
}

void CRoundRectElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    // d is the corner circle's diameter, c its radius. A 200 x 80 rectangle gives 80 / 4 = 20, so
    // a radius of 10; 30 x 20 gives 5, raised to 10.
    const float d = std::max(kRoundMinCorner, std::min(r.Width, r.Height) / kRoundDivisor);
    const float c = d / 2;
    const float right = r.X + r.Width;
    const float bottom = r.Y + r.Height;
    // Clockwise from the left side: each piece starts where the previous one ended.
    path->AddArc(r.X, r.Y, d, d, 180, 90);
    path->AddLine(r.X + c, r.Y, right - c, r.Y);
    path->AddArc(right - d, r.Y, d, d, 270, 90);
    path->AddLine(right, r.Y + c, right, bottom - c);
    path->AddArc(right - d, bottom - d, d, d, 0, 90);
    path->AddLine(right - c, bottom, r.X + c, bottom);
    path->AddArc(r.X, bottom - d, d, d, 90, 90);
    path->AddLine(r.X, bottom - c, r.X, r.Y + c);
    path->CloseFigure();
}
