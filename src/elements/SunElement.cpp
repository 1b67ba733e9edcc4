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

std::unique_ptr<CCardElement> CSunElement::Clone() const
{
    return TypedClone(*this);
}

void CSunElement::BuildFigure(GraphicsPath* path, const RectF& r)
{
    path->AddArc(r.X, r.Y, r.Width, r.Height, 0, 360);
    path->CloseFigure();
}

void CSunElement::DrawRays(Graphics* g, const Pen& pen, const RectF& r)
{
    const double a = r.Width / 2.0;
    const double b = r.Height / 2.0;
    const double cx = r.X + a;
    const double cy = r.Y + b;
    // The disc's radius at the rays' angle step sets every ray's distance.
    const double r0 =
        std::sqrt(std::pow(a * std::cos(kSunRayStep), 2) + std::pow(b * std::sin(kSunRayStep), 2));
    const double r1 = kSunRayInner * r0;
    const double r2 = kSunRayOuter * r0;
    for (int j = 0; j < kSunRayCount; ++j) {
        const double t = j * kSunRayStep;
        g->DrawLine(&pen, float(cx + r1 * std::cos(t)), float(cy + r1 * std::sin(t)),
                    float(cx + r2 * std::cos(t)), float(cy + r2 * std::sin(t)));
    }
}

void CSunElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
                       int cellWidth, int cellHeight)
{
    const RectF placed = BeginDraw(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    GraphicsPath figure;
    BuildFigure(&figure, placed);
    DrawClosedFigure(g, placed, figure, KIND_ROUNDRECT,
                     [&placed](Graphics* surface, const Pen& pen) { DrawRays(surface, pen, placed); });
}
