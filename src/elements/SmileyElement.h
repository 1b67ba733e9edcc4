#pragma once

#include "elements/ClosedFigureElement.h"

// A round face: the ellipse of the rectangle with two eyes and a smiling
// mouth stroked over it.
class CSmileyElement : public CClosedFigureElement {
    DECLARE_SERIAL(CSmileyElement)

public:
    CSmileyElement() = default;
    CSmileyElement(CPoint start, CPoint end);

    // The face in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;

protected:
    // The eyes and the mouth, drawn whatever the line width.
    void DrawDetails(Gdiplus::Graphics* g, const Gdiplus::Pen& pen, const Gdiplus::RectF& r) const override;
};
