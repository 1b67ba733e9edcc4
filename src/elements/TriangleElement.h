#pragma once

#include "elements/ClosedFigureElement.h"

// A triangle from the middle of the top side to the bottom corners.
class CTriangleElement : public CClosedFigureElement {
    DECLARE_SERIAL(CTriangleElement)

public:
    CTriangleElement() = default;
    CTriangleElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
