#pragma once

#include "elements/ClosedFigureElement.h"

// A heart: two lobes over the top and two curves down to the tip.
class CHeartElement : public CClosedFigureElement {
    DECLARE_SERIAL(CHeartElement)

public:
    CHeartElement() = default;
    CHeartElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
