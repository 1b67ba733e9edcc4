#pragma once

#include "elements/ClosedFigureElement.h"

// A speech balloon whose tail points down to the right, half its height below it.
class CCalloutRightElement : public CClosedFigureElement {
    DECLARE_SERIAL(CCalloutRightElement)

public:
    CCalloutRightElement() = default;
    CCalloutRightElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
