#include "elements/RectElement.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CRectElement, CCardElement, kElementSchema)

CRectElement::CRectElement(CPoint start, CPoint end)
{
    InitShape(start, end, {KIND_RECT, FILL_SOLID, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0});
}

std::unique_ptr<CCardElement> CRectElement::Clone() const
{
    return TypedClone(*this);
}

void CRectElement::BuildFigure(GraphicsPath* path, const RectF& r)
{
    path->AddRectangle(r);
}

void CRectElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                        float gapX, int cellWidth, int cellHeight)
{
    const RectF placed = BeginDraw(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    GraphicsPath figure;
    BuildFigure(&figure, placed);
    DrawClosedFigure(g, placed, figure, KIND_RECT);
}
