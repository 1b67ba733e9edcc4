#pragma once

#include "elements/CardElement.h"

// A sun: the ellipse of the rectangle with eight rays around it.
class CSunElement : public CCardElement {
    DECLARE_SERIAL(CSunElement)

public:
    CSunElement() = default;
    CSunElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The disc in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
    // The rays, drawn whatever the line width.
    static void DrawRays(Gdiplus::Graphics* g, const Gdiplus::Pen& pen, const Gdiplus::RectF& r);
};
