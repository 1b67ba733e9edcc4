#pragma once

#include "elements/ClosedFigureElement.h"

#include <QtCore/QLineF>

#include <vector>

// A sun: the ellipse of the rectangle with eight rays around it.
class CSunElement : public CClosedFigureElement {
    DECLARE_SERIAL(CSunElement)

public:
    CSunElement() = default;
    CSunElement(CPoint start, CPoint end);

    // The disc in the placed rectangle r.
    void BuildFigure(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r) const override;

protected:
    // The rays, drawn whatever the line width.
    void DrawDetails(Gdiplus::Graphics* g, const Gdiplus::Pen& pen, const Gdiplus::RectF& r) const override;
    QPainterPath DetailsOutside(const Gdiplus::RectF& r) const override;

private:
    // The rays from their inner to their outer end, in the placed rectangle r.
    static std::vector<QLineF> Rays(const Gdiplus::RectF& r);
};
