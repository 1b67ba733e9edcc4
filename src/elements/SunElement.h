#pragma once

#include "elements/ClosedFigureElement.h"

// A sun: the ellipse of the rectangle with eight rays around it.
class CSunElement : public CClosedFigureElement {
    DECLARE_SERIAL(CSunElement)

public:
    CSunElement() = default;
    CSunElement(CPoint start, CPoint end);

    // The disc in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;

protected:
    // The rays, drawn whatever the line width.
    void DrawDetails(Gdiplus::Graphics* g, const Gdiplus::Pen& pen, const Gdiplus::RectF& r) const override;
};
