#pragma once

#include "elements/ClosedFigureElement.h"

// A five-pointed star whose size follows the width, centred in the rectangle.
class CStarElement : public CClosedFigureElement {
    DECLARE_SERIAL(CStarElement)

public:
    CStarElement() = default;
    CStarElement(CPoint start, CPoint end);

    // The figure in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;

protected:
    // A quarter turn further than the angle says.
    int FigureTurn() const override;
};
