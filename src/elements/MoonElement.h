#pragma once

#include "elements/CardElement.h"

// A crescent moon open to the right, in the left half of the rectangle.
class CMoonElement : public CCardElement {
    DECLARE_SERIAL(CMoonElement)

public:
    CMoonElement() = default;
    CMoonElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The figure in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
};
