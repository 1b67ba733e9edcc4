#pragma once

#include "elements/ClosedFigureElement.h"

// A block arrow pointing right, its tip at the middle of the right side.
class CArrowElement : public CClosedFigureElement {
    DECLARE_SERIAL(CArrowElement)

public:
    CArrowElement() = default;
    CArrowElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
