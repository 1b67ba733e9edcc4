/*
 * Builds a rounded balloon as one path for CClosedFigureElement, which turns, fills and strokes
 * it.
 */
#include "elements/CalloutRightElement.h"

#include "elements/ShapeConstants.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CCalloutRightElement, CCardElement, kElementSchema)

CCalloutRightElement::CCalloutRightElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_CALLOUT_RIGHT, 35, 0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFF7F7F7Fu, 0});
}

void CCalloutRightElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    const float w = r.Width / 2;
    const float h = r.Height / 2;
    path->AddArc(r.X, r.Y, w, h, 180, 90);
    path->AddArc(r.X + w, r.Y, w, h, 270, 90);
    path->AddArc(r.X + w, r.Y + h, w, h, 0, 90);
    // The line runs from the tail's tip back to the bottom middle, and the path joins the previous
    // arc's end to that tip by itself. In a 100 x 80 rectangle at the origin the tail goes
    // (75,80), (100,120), (50,80).
    path->AddLine(r.X + r.Width, r.Y + r.Height + r.Height / 2, r.X + r.Width / 2, r.Y + r.Height);
    path->AddArc(r.X, r.Y + h, w, h, 90, 90);
    path->CloseFigure();
}
