#pragma once

#include "elements/ClosedFigureElement.h"

// A speech balloon whose tail points down to the left, half its height below it.
class CCalloutLeftElement : public CClosedFigureElement {
    DECLARE_SERIAL(CCalloutLeftElement)

public:
    CCalloutLeftElement() = default;
    CCalloutLeftElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
