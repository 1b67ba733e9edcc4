#pragma once

#include "elements/CardElement.h"

// What every closed shape shares: it is drawn as one figure that the shape
// builds in the placed rectangle. Drawing turns the world by the element's
// angle (plus the shape's own extra turn), fills the figure's shadow moved by
// the shadow offset, fills the figure with the fill style, strokes its
// outline when the line width is above 0, then the shape's details with the
// outline pen, whatever the width. A figure turned further than its element
// still casts its shadow the element's way.
class CClosedFigureElement : public CCardElement {
public:
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) const final;

    // The figure in the placed rectangle r.
    virtual void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const = 0;
    // The figure turned, its outline, its details and its shadow.
    CRect GetExtent() const final;

protected:
    CClosedFigureElement() = default;
    // Degrees the figure turns beyond the element's angle.
    virtual int FigureTurn() const { return 0; }
    // Strokes drawn after the outline in the placed rectangle r.
    virtual void DrawDetails(Gdiplus::Graphics* g, const Gdiplus::Pen& pen, const Gdiplus::RectF& r) const {}
    // The lines of the details that may reach outside the figure, for the
    // extent; details inside the figure need none.
    virtual QPainterPath DetailsOutside(const Gdiplus::RectF& r) const { return {}; }

private:
    // The shadow's offset in the figure's own turn.
    QPointF ShadowOffset() const;
};
