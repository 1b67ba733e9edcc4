/*
 * Builds the crescent as one closed figure from the left half of the full ellipse and an arc of a
 * narrower one.
 */
#include "elements/MoonElement.h"

#include "elements/ShapeConstants.h"
#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CMoonElement, CCardElement, kElementSchema)

CMoonElement::CMoonElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_MOON, FILL_LINEAR_LAST, 0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFF8080FFu, 0});
}

void CMoonElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    const float narrowing = kMoonNarrowing * r.Width;
    path->AddArc(r.X, r.Y, r.Width, r.Height, 90, 180);
    // Narrowed on both sides, the inner ellipse stays centred: 10 off a width of 100 leaves 10 to
    // 90.
    path->AddArc(r.X + narrowing, r.Y, r.Width - 2 * narrowing, r.Height, kMoonInnerStart, kMoonInnerSweep);
    path->CloseFigure();
}
