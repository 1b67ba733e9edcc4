#pragma once

#include "elements/CardElement.h"
#include "platform/graphics/PointF.h"

#include <memory>
#include <vector>

// What the freehand line and the freehand shape share: the stroke's points
// in canvas units, grown ten slots at a time while the mouse draws, and a
// rectangle that follows them: wherever the points change (added, moved,
// resized) the rectangle becomes their bounds again; a card keeps the
// rectangle its file holds. Moving and
// resizing carry the points along.
class CFreehandElement : public CCardElement {
public:
    // The most points a stroke keeps. Filling a stroke costs the square of its
    // points where it crosses itself, so a stroke is bounded: a stroke that
    // crosses itself everywhere draws in about 3 s at this count, and at the
    // mouse's event rate it is more than a minute of drawing. Files with more
    // are refused.
    static constexpr int kMaxPoints = 5000;

    // The base block, then the count and the points. After loading the
    // capacity equals the count. Loading refuses more than kMaxPoints points
    // and points that are not finite or whose coordinates do not fit an int.
    void Serialize(CArchive& ar) override;
    // Every common attribute and an exact copy of the points; capacity = count.
    std::unique_ptr<CCardElement> Clone() const override;
    // Appends the point unless it repeats the one stored just before it, or
    // the stroke already has kMaxPoints.
    void AddPoint(const CPoint* point) override;
    void MoveTo(CRect rect) override;
    // Scales the points from the current rectangle into the new one. Along an
    // axis on which the current rectangle has no extent (a straight stroke, a
    // single point) the scale is 1: the points keep their distance from the
    // corner.
    void ResizeTo(CRect rect) override;
    // The rectangle becomes the bounds of the points, truncated toward zero;
    // without points it stays as it is.
    void RecalcBounds();

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    const Gdiplus::PointF* GetPoints() const { return m_points.get(); }

    int m_nCapacity = 0;
    int m_nCount = 0;
    std::unique_ptr<Gdiplus::PointF[]> m_points;

protected:
    CFreehandElement() = default;
    // The points moved by the placement of the element's rectangle onto placed.
    std::vector<Gdiplus::PointF> PlacedPoints(const Gdiplus::RectF& placed) const;
    // The open line through points, as the extent measures it.
    static QPainterPath Polyline(const std::vector<Gdiplus::PointF>& points);
    // The start of drawing a stroke: BeginDraw, the world turned by the
    // angle about the placed rectangle (stored in placed), and the points
    // at their place.
    std::vector<Gdiplus::PointF> BeginStroke(Gdiplus::Graphics* g, int column, int row, float offsetX,
                                             float offsetY, float gapY, float gapX, int cellWidth,
                                             int cellHeight, Gdiplus::RectF* placed) const;

private:
    static constexpr int kGrowBy = 10;
    void Grow();
};
