#pragma once

#include "elements/CardElement.h"

// A block arrow pointing right, its tip at the middle of the right side.
class CArrowElement : public CCardElement {
    DECLARE_SERIAL(CArrowElement)

public:
    CArrowElement() = default;
    CArrowElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
