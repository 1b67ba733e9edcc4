#pragma once

#include "elements/ClosedFigureElement.h"

// An irregular starburst stretched over the rectangle.
class CBurstElement : public CClosedFigureElement {
    DECLARE_SERIAL(CBurstElement)

public:
    CBurstElement() = default;
    CBurstElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
