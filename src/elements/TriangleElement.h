#pragma once

#include "elements/CardElement.h"

// A triangle from the middle of the top side to the bottom corners.
class CTriangleElement : public CCardElement {
    DECLARE_SERIAL(CTriangleElement)

public:
    CTriangleElement() = default;
    CTriangleElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
