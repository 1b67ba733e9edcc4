#pragma once

#include "elements/FreehandElement.h"

// A closed figure drawn with the mouse: filled as the polygon of its points,
// outlined as the open line through them (the closing side is not stroked).
class CFreehandShapeElement : public CFreehandElement {
    DECLARE_SERIAL(CFreehandShapeElement)

public:
    CFreehandShapeElement() = default;
    // The points themselves are added afterwards.
    CFreehandShapeElement(CPoint start, CPoint end);

    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) const override;
    // The shape, its outline and its shadow, turned.
    CRect GetExtent() const override;
};
