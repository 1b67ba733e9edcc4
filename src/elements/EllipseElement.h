#pragma once

#include "elements/ClosedFigureElement.h"

// The ellipse inscribed in the element's rectangle; new ones are not filled.
class CEllipseElement : public CClosedFigureElement {
    DECLARE_SERIAL(CEllipseElement)

public:
    CEllipseElement() = default;
    CEllipseElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
