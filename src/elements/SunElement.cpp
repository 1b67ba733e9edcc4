/*
 * Draws a sun as an elliptical disc, which is the closed figure, and rays that are not part of it.
 * Both the stroking and the path of outside details get their rays from one function, so the two
 * agree on where the rays lie.
 */
#include "elements/SunElement.h"

#include "elements/ShapeConstants.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <cmath>

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CSunElement, CCardElement, kElementSchema)

CSunElement::CSunElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_SUN, 33, 0xFFFF7F00u, 0xFFFF7F00u, 0xFFFFFF00u, 0});
}

void CSunElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    path->AddArc(r.X, r.Y, r.Width, r.Height, 0, 360);
    path->CloseFigure();
}

std::vector<QLineF> CSunElement::Rays(const RectF& r)
{
    const double a = r.Width / 2.0;
    const double b = r.Height / 2.0;
    const double cx = r.X + a;
    const double cy = r.Y + b;
    // The disc's radius at the rays' angle step sets every ray's distance.
    const double r0 =
        std::sqrt(std::pow(a * std::cos(kSunRayStep), 2) + std::pow(b * std::sin(kSunRayStep), 2));
    // For a disc 100 by 100, r0 is 50, so each ray runs from 62.5 to 82.5 from the centre, beyond
    // the placed rectangle for the level and upright ones.
    const double r1 = kSunRayInner * r0;
    const double r2 = kSunRayOuter * r0;
    std::vector<QLineF> rays;
    for (int j = 0; j < kSunRayCount; ++j) {
        const double t = j * kSunRayStep;
        rays.emplace_back(float(cx + r1 * std::cos(t)), float(cy + r1 * std::sin(t)),
                          float(cx + r2 * std::cos(t)), float(cy + r2 * std::sin(t)));
    }
    return rays;
}

void CSunElement::DrawDetails(Graphics* g, const Pen& pen, const RectF& r) const
{
    for (const QLineF& ray : Rays(r))
        g->DrawLine(&pen, float(ray.x1()), float(ray.y1()), float(ray.x2()), float(ray.y2()));
}

QPainterPath CSunElement::DetailsOutside(const RectF& r) const
{
    QPainterPath rays;
    for (const QLineF& ray : Rays(r)) {
        // A moveTo for each ray starts a new subpath; otherwise the rays would be joined to each
        // other.
        rays.moveTo(ray.p1());
        rays.lineTo(ray.p2());
    }
    return rays;
}
