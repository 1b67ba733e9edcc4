#pragma once

#include "elements/ClosedFigureElement.h"

// The diamond through the midpoints of the element's sides.
class CDiamondElement : public CClosedFigureElement {
    DECLARE_SERIAL(CDiamondElement)

public:
    CDiamondElement() = default;
    CDiamondElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
