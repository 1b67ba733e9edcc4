/*
 * Traces the heart clockwise as one closed figure: over the left lobe, over the right lobe, down
 * the right side to the tip and up the left side. The order matters, because GDI+ joins the end of
 * each piece to the start of the next with a straight line.
 */
#include "elements/HeartElement.h"

#include "elements/ShapeConstants.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CHeartElement, CCardElement, kElementSchema)

CHeartElement::CHeartElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_HEART, 28, 0xFFFF80FFu, 0xFFFFFFFFu, 0xFFFF80FFu, 0});
}

void CHeartElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    const float right = r.X + r.Width;
    const float midX = r.X + r.Width / 2;
    const float bottom = r.Y + r.Height;
    const float sideY = r.Y + kFractionA * r.Height;
    const float tipControlY = r.Y + 3 * kFractionA * r.Height;
    const float lobeHeight = kHeartLobe * r.Height;
    path->AddArc(r.X, r.Y, r.Width / 2, lobeHeight, 180, 180);
    path->AddArc(midX, r.Y, r.Width / 2, lobeHeight, 180, 180);
    // Each control point shares its x with the nearer end, so the curve is vertical at the side
    // and at the tip.
    path->AddBezier(right, sideY, right, r.Y + r.Height / 2, midX, tipControlY, midX, bottom);
    path->AddBezier(midX, bottom, midX, tipControlY, r.X, r.Y + r.Height / 2, r.X, sideY);
    path->CloseFigure();
}
