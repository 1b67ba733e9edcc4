#pragma once

#include "elements/FreehandElement.h"

// An open line drawn with the mouse. Never filled; its shadow shows whenever
// the shadow is on.
class CFreehandLineElement : public CFreehandElement {
    DECLARE_SERIAL(CFreehandLineElement)

public:
    CFreehandLineElement() = default;
    // The points themselves are added afterwards.
    CFreehandLineElement(CPoint start, CPoint end);

    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) const override;
    // The stroke and its shadow stroke, corners included, turned.
    CRect GetExtent() const override;
};
