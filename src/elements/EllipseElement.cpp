/*
 * Adds one ellipse touching all four sides of the placed rectangle to the path it is given; the
 * constructor only sets the starting attributes.
 */
#include "elements/EllipseElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CEllipseElement, CCardElement, kElementSchema)

CEllipseElement::CEllipseElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_ELLIPSE, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 1});
}

void CEllipseElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    path->AddEllipse(r);
}
