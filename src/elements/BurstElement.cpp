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

std::unique_ptr<CCardElement> CBurstElement::Clone() const
{
    return TypedClone(*this);
}

void CBurstElement::BuildFigure(GraphicsPath* path, const RectF& r)
{
    const double a = r.Width / 2.0;
    const double b = r.Height / 2.0;
    const double cx = r.X + a;
    const double cy = r.Y + b;
    PointF points[kBurstAngles.size()];
    for (std::size_t i = 0; i < kBurstAngles.size(); ++i) {
        const double t = kBurstAngles[i] * std::numbers::pi / 180.0;
        const double radius = std::sqrt(std::pow(a * std::cos(t), 2) + std::pow(b * std::sin(t), 2));
        const double f = kBurstFactors[i];
        points[i] = PointF(float(cx + f * radius * std::cos(t)), float(cy + f * radius * std::sin(t)));
    }
    path->AddLines(points, int(kBurstAngles.size()));
    path->CloseFigure();
}

void CBurstElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                         float gapX, int cellWidth, int cellHeight)
{
    const RectF placed = BeginDraw(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    GraphicsPath figure;
    BuildFigure(&figure, placed);
    DrawClosedFigure(g, placed, figure, KIND_ROUNDRECT);
}
