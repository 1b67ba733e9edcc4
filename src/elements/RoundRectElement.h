#pragma once

#include "elements/CardElement.h"

// A rectangle with rounded corners whose size follows its shorter side.
class CRoundRectElement : public CCardElement {
    DECLARE_SERIAL(CRoundRectElement)

public:
    CRoundRectElement() = default;
    CRoundRectElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
