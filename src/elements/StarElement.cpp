/*
 * Builds a ten-cornered star outline around the rectangle's centre and reports an extra turn,
 * because the points are computed with the first one to the right.
 */
#include "elements/StarElement.h"

#include "elements/ShapeConstants.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <cmath>

using namespace Gdiplus;
using namespace ShapeConstants;

IMPLEMENT_SERIAL(CStarElement, CCardElement, kElementSchema)

namespace {
// The star is turned a quarter turn further than its angle says.
constexpr int kStarQuarterTurn = 90;
} // namespace

CStarElement::CStarElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_STAR, 35, 0xFFC0C0C0u, 0xFFFFFFFFu, 0xFF0000FFu, 0});
}

void CStarElement::BuildFigure(GraphicsPath* path, const RectF& r) const
{
    const float cx = r.X + r.Width / 2;
    const float cy = r.Y + r.Height / 2;
    // The height only sets the centre, so a flat rectangle does not flatten the star. A width of
    // 100 gives an outer radius of 50 and an inner one of about 19.1.
    const double outer = r.Width / 2.0;
    const double inner = outer / kStarRatio;
    PointF points[10];
    for (int i = 0; i < 5; ++i) {
        const double to = kStarOuterAngles[i];
        const double ti = kStarInnerAngles[i];
        // Tips take the even slots and notches the odd ones; joining them in index order gives the
        // zigzag outline.
        points[2 * i] = PointF(float(cx + outer * std::cos(to)), float(cy + outer * std::sin(to)));
        points[2 * i + 1] = PointF(float(cx + inner * std::cos(ti)), float(cy + inner * std::sin(ti)));
    }
    path->AddLines(points, 10);
    path->CloseFigure();
}

int CStarElement::FigureTurn() const
{
    return kStarQuarterTurn;
}
