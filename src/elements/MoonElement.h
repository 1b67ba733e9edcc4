#pragma once

#include "elements/ClosedFigureElement.h"

// A crescent moon open to the right, in the left half of the rectangle.
class CMoonElement : public CClosedFigureElement {
    DECLARE_SERIAL(CMoonElement)

public:
    CMoonElement() = default;
    CMoonElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
