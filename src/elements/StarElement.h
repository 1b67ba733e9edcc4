#pragma once

#include "elements/CardElement.h"

// A five-pointed star whose size follows the width, centred in the rectangle.
class CStarElement : public CCardElement {
    DECLARE_SERIAL(CStarElement)

public:
    CStarElement() = default;
    CStarElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
