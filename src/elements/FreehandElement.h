#pragma once

#include "elements/CardElement.h"
#include "platform/graphics/PointF.h"

#include <memory>
#include <vector>

// What the freehand line and the freehand shape share: the stroke's points
// in canvas units, grown ten slots at a time while the mouse draws, and a
// rectangle that follows them. Moving and resizing carry the points along.
class CFreehandElement : public CCardElement {
public:
    // The most points a stroke keeps. Filling a stroke costs the square of its
    // points where it crosses itself, so a stroke is bounded; at the mouse's
    // event rate this is minutes of drawing. Files with more are refused.
    static constexpr int kMaxPoints = 10000;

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
    // The base block, then the count and the points. After loading the
    // capacity equals the count. Loading refuses more than kMaxPoints points
    // and points that are not finite or whose coordinates do not fit an int.
    void SerializeStroke(CArchive& ar);
    // An exact copy of the source's points; capacity = count.
    void CopyPointsFrom(const CFreehandElement& source);
    // The points moved by the placement of the element's rectangle onto placed.
    std::vector<Gdiplus::PointF> PlacedPoints(const Gdiplus::RectF& placed) const;

private:
    static constexpr int kGrowBy = 10;
    void Grow();
};
