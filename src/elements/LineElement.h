#pragma once

#include "elements/CardElement.h"

// A straight line along one edge or diagonal of the rectangle, chosen by the
// orientation: 0 the top edge, 1 the left edge, 2 the rising diagonal, 3 (and
// any other value) the falling diagonal. It is never filled; its shadow is
// the same line moved by the shadow offset, drawn whenever the shadow is on.
class CLineElement : public CCardElement {
    DECLARE_SERIAL(CLineElement)

public:
    enum Orientation { TopEdge = 0, LeftEdge = 1, RisingDiagonal = 2, FallingDiagonal = 3 };

    CLineElement() = default;
    CLineElement(CPoint start, CPoint end);

    void Serialize(CArchive& ar) override;
    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) const override;
    // The line and its shadow line as wide as they are drawn, turned.
    CRect GetExtent() const override;

    // The line's end points in the rectangle r for an orientation.
    static void Endpoints(int orientation, const Gdiplus::RectF& r, Gdiplus::PointF* from,
                          Gdiplus::PointF* to);
};
