#pragma once

#include "elements/ClosedFigureElement.h"

// A rectangle filling the element's rectangle.
class CRectElement : public CClosedFigureElement {
    DECLARE_SERIAL(CRectElement)

public:
    CRectElement() = default;
    CRectElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
