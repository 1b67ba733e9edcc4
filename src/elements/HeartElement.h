#pragma once

#include "elements/CardElement.h"

// A heart: two lobes over the top and two curves down to the tip.
class CHeartElement : public CCardElement {
    DECLARE_SERIAL(CHeartElement)

public:
    CHeartElement() = default;
    CHeartElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
