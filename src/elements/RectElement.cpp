/*
 * Gives the closed-figure base its rectangle: the outline is the placed rectangle itself, and one
 * made from two points starts with a solid fill.
 */
#include "elements/RectElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CRectElement, CCardElement, kElementSchema)

CRectElement::CRectElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_RECT, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0});
}

void CRectElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    path->AddRectangle(r);
}
