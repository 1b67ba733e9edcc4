#pragma once

#include "elements/ClosedFigureElement.h"

// A rectangle with rounded corners whose size follows its shorter side.
class CRoundRectElement : public CClosedFigureElement {
    DECLARE_SERIAL(CRoundRectElement)

public:
    CRoundRectElement() = default;
    CRoundRectElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;
};
