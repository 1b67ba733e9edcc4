/*
 * Defines a starburst whose corners come from paired tables of angles and factors, scaled to the
 * placed rectangle.
 */
#include "elements/BurstElement.h"

#include "elements/ShapeConstants.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <cmath>
#include <numbers>

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CBurstElement, CCardElement, kElementSchema)

CBurstElement::CBurstElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_BURST, 32, 0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFF7F7F7Fu, 0});
}

void CBurstElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    const double a = r.Width / 2.0;
    const double b = r.Height / 2.0;
    const double cx = r.X + a;
    const double cy = r.Y + b;
    PointF points[kBurstAngles.size()];
    for (std::size_t i = 0; i < kBurstAngles.size(); ++i) {
        const double t = kBurstAngles[i] * std::numbers::pi / 180.0;
        // With a = 100 and b = 50 the radius is 100 at 0 degrees, 50 at 90 and about 79 at 45.
        const double radius = std::sqrt(std::pow(a * std::cos(t), 2) + std::pow(b * std::sin(t), 2));
        // Read with the index of kBurstAngles, so both tables must change together.
        const double f = kBurstFactors[i];
        points[i] = PointF(float(cx + f * radius * std::cos(t)), float(cy + f * radius * std::sin(t)));
    }
    path->AddLines(points, int(kBurstAngles.size()));
    path->CloseFigure();
}
