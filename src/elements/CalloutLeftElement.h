#pragma once

#include "elements/CardElement.h"

// A speech balloon whose tail points down to the left, half its height below it.
class CCalloutLeftElement : public CCardElement {
    DECLARE_SERIAL(CCalloutLeftElement)

public:
    CCalloutLeftElement() = default;
    CCalloutLeftElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
