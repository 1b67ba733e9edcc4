#pragma once

#include "elements/CardElement.h"

// The diamond through the midpoints of the element's sides.
class CDiamondElement : public CCardElement {
    DECLARE_SERIAL(CDiamondElement)

public:
    CDiamondElement() = default;
    CDiamondElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
