/*
 * Defines a block arrow by its default look and an outline worked out from the placed rectangle.
 */
#include "elements/ArrowElement.h"

#include "elements/ShapeConstants.h"
#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CArrowElement, CCardElement, kElementSchema)

CArrowElement::CArrowElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_ARROW, FILL_SOLID, 0xFF7F7F7Fu, 0xFFC0C0C0u, 0xFFFF0000u, 0});
}

void CArrowElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    // kFractionB sets both the back of the head and the shaft's lower edge, so changing it moves
    // both.
    const float headX = r.X + kFractionB * r.Width;
    const float shaftTop = r.Y + kFractionA * r.Height;
    const float shaftBottom = r.Y + kFractionB * r.Height;
    const PointF points[7] = {
        {r.X, shaftTop},         {headX, shaftTop},    {headX, r.Y},      {r.X + r.Width, r.Y + r.Height / 2},
        {headX, r.Y + r.Height}, {headX, shaftBottom}, {r.X, shaftBottom}};
    // The points run clockwise from the shaft's top left; closing the figure adds the left edge.
    path->AddLines(points, 7);
    path->CloseFigure();
}
