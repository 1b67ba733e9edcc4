/*
 * Draws a face in two parts: the closed figure is the outer ellipse alone, while the eyes and
 * mouth are separate strokes placed by fractions of the same rectangle.
 */
#include "elements/SmileyElement.h"

#include "elements/ShapeConstants.h"
#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CSmileyElement, CCardElement, kElementSchema)

CSmileyElement::CSmileyElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_SMILEY, FILL_RADIAL, 0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFFFFFF00u, 0});
}

void CSmileyElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    path->AddArc(r.X, r.Y, r.Width, r.Height, 0, 360);
    path->CloseFigure();
}

void CSmileyElement::DrawDetails(Graphics* g, const Pen& pen, const RectF& r) const
{
    // The eyes' size follows the width only.
    const float eye = kSmileyEye * r.Width;
    const float eyeY = r.Y + kSmileyEyeNear * r.Height;
    // Half the eye is subtracted because DrawEllipse takes the box's top left corner, not the
    // centre.
    g->DrawEllipse(&pen, r.X + kSmileyEyeNear * r.Width - eye / 2, eyeY - eye / 2, eye, eye);
    g->DrawEllipse(&pen, r.X + kSmileyEyeFar * r.Width - eye / 2, eyeY - eye / 2, eye, eye);

    const float mouthY = r.Y + kSmileyMouth * r.Height;
    // Both control points coincide, so the curve is pulled towards this point without reaching it:
    // the mouth's lowest point is at 0.25 x 0.6 + 0.75 x 0.75 = 0.7125 of the height.
    const PointF control(r.X + r.Width / 2, r.Y + kFractionB * r.Height);
    g->DrawBezier(&pen, PointF(r.X + kFractionA * r.Width, mouthY), control, control,
                  PointF(r.X + kFractionB * r.Width, mouthY));
}
