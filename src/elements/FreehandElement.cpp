/*
 * Keeps a mouse-drawn stroke as an array of float points beside the rectangle around them, and
 * moves, scales, copies and stores the two together. Adding, moving and resizing end in
 * RecalcBounds, so the rectangle follows from the points and not the other way round. Drawing and
 * measuring work on the shifted copies that PlacedPoints returns, so they leave the stored points
 * alone.
 */
#include "elements/FreehandElement.h"

#include "platform/core/Archive.h"
#include "platform/core/SaturatedInt.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

namespace {

// Whether a coordinate is finite and within the range of an int.
bool FitsInt(float v)
{
    // The upper test is strict because a float cannot hold 2147483647: the nearest value is
    // 2147483648, one more than an int takes.
    return std::isfinite(v) && v >= -2147483648.0f && v < 2147483648.0f;
}

// The scale that maps an extent of from onto one of to; 1 when there is no extent to scale.
float AxisScale(int to, int from)
{
    // A horizontal stroke has height 0; dividing by it would turn the points into infinities or
    // NaN.
    return from == 0 ? 1.0f : float(to) / float(from);
}

} // namespace

// Copies the full capacity, so a stroke of 37 slots becomes one of 47. The new array is complete
// before the old one is released, so a failed allocation leaves the stroke as it was.
void CFreehandElement::Grow()
{
    auto grown = std::make_unique<PointF[]>(std::size_t(m_nCapacity) + kGrowBy);
    std::copy_n(m_points.get(), m_nCapacity, grown.get());
    m_points = std::move(grown);
    m_nCapacity += kGrowBy;
}

void CFreehandElement::AddPoint(const CPoint* point)
{
    if (m_nCount >= kMaxPoints) return;
    const PointF p(float(point->x), float(point->y));
    // The array grows before the repeat test, so a repeat on a full array still grows it.
    if (m_nCount == m_nCapacity) Grow();
    if (m_nCount > 0 && m_points[m_nCount - 1].Equals(p)) return;
    m_points[m_nCount++] = p;
    // Rescans all points for each one added: about 12.5 million visits in total for a stroke of
    // 5000.
    RecalcBounds();
}

void CFreehandElement::RecalcBounds()
{
    // Without points the array may be null, and there is no first point to start the minimum and
    // maximum from.
    if (m_nCount == 0) return;
    float minX = m_points[0].X, maxX = m_points[0].X;
    float minY = m_points[0].Y, maxY = m_points[0].Y;
    for (int i = 1; i < m_nCount; ++i) {
        minX = std::min(minX, m_points[i].X);
        maxX = std::max(maxX, m_points[i].X);
        minY = std::min(minY, m_points[i].Y);
        maxY = std::max(maxY, m_points[i].Y);
    }
    // Moves and resizes can carry points past the range of an int.
    m_rect = CRect(SaturatedInt(double(minX)), SaturatedInt(double(minY)), SaturatedInt(double(maxX)),
                   SaturatedInt(double(maxY)));
}

void CFreehandElement::MoveTo(CRect rect)
{
    // The difference is taken in double because that of two ints can overflow: from -2000000000 to
    // 2000000000 is 4000000000.
    const float dx = float(double(rect.left) - m_rect.left);
    const float dy = float(double(rect.top) - m_rect.top);
    for (int i = 0; i < m_nCount; ++i) {
        m_points[i].X += dx;
        m_points[i].Y += dy;
    }
    // This assignment lasts only for a stroke without points, where RecalcBounds returns at once;
    // otherwise only the new top left corner counts.
    m_rect = rect;
    RecalcBounds();
}

void CFreehandElement::ResizeTo(CRect rect)
{
    const float sx = AxisScale(rect.Width(), m_rect.Width());
    const float sy = AxisScale(rect.Height(), m_rect.Height());
    for (int i = 0; i < m_nCount; ++i) {
        // The old rectangle is still needed here, so m_rect changes only after the loop. With the
        // left side going from 10 to 100 and the width from 50 to 100, the scale is 2 and x 35
        // becomes 100 + 25 * 2 = 150.
        m_points[i].X = float(rect.left) + (m_points[i].X - float(m_rect.left)) * sx;
        m_points[i].Y = float(rect.top) + (m_points[i].Y - float(m_rect.top)) * sy;
    }
    m_rect = rect;
    RecalcBounds();
}

std::unique_ptr<CCardElement> CFreehandElement::Clone() const
{
    std::unique_ptr<CCardElement> copy = CCardElement::Clone();
    auto& stroke = static_cast<CFreehandElement&>(*copy);
    stroke.m_nCount = m_nCount;
    // The copy has no spare slots, so the next point added to it grows its array first.
    stroke.m_nCapacity = m_nCount;
    if (m_nCount > 0) {
        stroke.m_points = std::make_unique<PointF[]>(std::size_t(m_nCount));
        std::copy_n(m_points.get(), m_nCount, stroke.m_points.get());
    }
    return copy;
}

// Fractions survive the shift: with the left side at 40 and placed.X at 240, x 52.5 becomes 252.5.
std::vector<PointF> CFreehandElement::PlacedPoints(const RectF& placed) const
{
    // The placed rectangle has the element's own size, so placing the points
    // only moves them; the scale along each axis is 1.
    const float dx = placed.X - float(m_rect.left);
    const float dy = placed.Y - float(m_rect.top);
    std::vector<PointF> placedPoints(static_cast<std::size_t>(m_nCount));
    for (int i = 0; i < m_nCount; ++i)
        placedPoints[std::size_t(i)] = PointF(m_points[i].X + dx, m_points[i].Y + dy);
    return placedPoints;
}

QPainterPath CFreehandElement::Polyline(const std::vector<PointF>& points)
{
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A path that began with lineTo would get an extra line from the origin.
        if (i == 0)
            path.moveTo(points[i].ToQPointF());
        else
            path.lineTo(points[i].ToQPointF());
    }
    return path;
}

std::vector<PointF> CFreehandElement::BeginStroke(Graphics* g, int column, int row, float offsetX,
                                                  float offsetY, float gapY, float gapX, int cellWidth,
                                                  int cellHeight, RectF* placed) const
{
    *placed = BeginDraw(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    // The turn goes into the graphics, so the returned points are not turned themselves. The
    // caller must finish with EndDraw.
    TurnAbout(g, *placed, m_nAngle);
    return PlacedPoints(*placed);
}

void CFreehandElement::Serialize(CArchive& ar)
{
    CCardElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nCount;
        for (int i = 0; i < m_nCount; ++i)
            ar << m_points[i].X << m_points[i].Y;
        return;
    }

    std::int32_t count = 0;
    ar >> count;
    // This test has to come before the cast to an unsigned type below, which would make a huge
    // number of a negative count.
    if (count < 0)
        throw CArchiveException(CArchiveException::genericException, QStringLiteral("negative point count"));
    if (count > kMaxPoints)
        throw CArchiveException(CArchiveException::genericException,
                                QStringLiteral("a freehand stroke of %1 points").arg(count));
    constexpr std::uint64_t kPointBytes = 2 * sizeof(float);
    // Checked before anything is allocated; the largest count allowed, 5000, needs 40000 bytes.
    ar.EnsureAvailable(std::uint64_t(count) * kPointBytes);
    std::unique_ptr<PointF[]> points;
    if (count > 0) {
        points = std::make_unique<PointF[]>(std::size_t(count));
        for (std::int32_t i = 0; i < count; ++i) {
            ar >> points[i].X >> points[i].Y;
            if (!FitsInt(points[i].X) || !FitsInt(points[i].Y))
                throw CArchiveException(CArchiveException::genericException,
                                        QStringLiteral("a freehand point outside the card's coordinates"));
        }
    }
    // The points are read into a local array and taken over only here, so an exception on the way
    // leaves the old points, count and capacity matching each other.
    m_points = std::move(points);
    m_nCount = count;
    m_nCapacity = count;
}
