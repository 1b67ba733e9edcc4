#pragma once

#include "elements/CardElement.h"

// A round face: the ellipse of the rectangle with two eyes and a smiling
// mouth stroked over it.
class CSmileyElement : public CCardElement {
    DECLARE_SERIAL(CSmileyElement)

public:
    CSmileyElement() = default;
    CSmileyElement(CPoint start, CPoint end);

    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) override;

    // The face in the placed rectangle r.
    static void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r);
    // The eyes and the mouth, drawn whatever the line width.
    static void DrawFeatures(Gdiplus::Graphics* g, const Gdiplus::Pen& pen, const Gdiplus::RectF& r);
};
