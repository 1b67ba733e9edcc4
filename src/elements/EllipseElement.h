#pragma once

#include "elements/CardElement.h"

// The ellipse inscribed in the element's rectangle; new ones are not filled.
class CEllipseElement : public CCardElement {
    DECLARE_SERIAL(CEllipseElement)

public:
    CEllipseElement() = default;
    CEllipseElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
