/*
 * Supplies a four-cornered figure and its default colours to CClosedFigureElement, which does the
 * drawing.
 */
#include "elements/DiamondElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;

// CCardElement is named as the base because CClosedFigureElement, which lies between, declares no
// serial class of its own.
IMPLEMENT_SERIAL(CDiamondElement, CCardElement, kElementSchema)

CDiamondElement::CDiamondElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_DIAMOND, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0});
}

void CDiamondElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    // Top, left, bottom, right.
    const PointF points[4] = {{r.X + r.Width / 2, r.Y},
                              {r.X, r.Y + r.Height / 2},
                              {r.X + r.Width / 2, r.Y + r.Height},
                              {r.X + r.Width, r.Y + r.Height / 2}};
    path->AddPolygon(points, 4);
}
