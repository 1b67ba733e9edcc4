/*
 * Holds what card elements have in common: copying, hit testing, reading and writing, and the
 * steps from which derived classes build their drawing. A drawing call reaches the virtual Draw,
 * where a derived class takes its placed rectangle from BeginDraw, turns the world with TurnAbout,
 * paints with the pens and brushes made here and finishes with EndDraw. GetExtent goes through the
 * same placement and turn without painting, so the two paths have to stay in step. Serialize and
 * CopyFrom each list the attributes by hand, so a new attribute needs a place in both.
 */
#include "elements/CardElement.h"

#include "platform/core/Archive.h"
#include "platform/core/ArchiveVersion.h"
#include "platform/core/SaturatedInt.h"
#include "platform/graphics/Graphics.h"

#include <QtGui/QPainterPathStroker>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <type_traits>

using namespace Gdiplus;

IMPLEMENT_SERIAL(CCardElement, CObject, kElementSchema)

namespace {

// The file keeps at most 31 characters of a face name.
constexpr int kMaxFaceNameLength = 31;
// The hit test accepts points this close outside the turned bounds.
constexpr int kHitMargin = 3;

} // namespace

CCardElement::CCardElement() = default;

std::uint64_t CCardElement::NextRevision()
{
    // The counter is shared by all elements and may be raised from several threads. Relaxed order
    // is enough because only the uniqueness of the number matters, not its order against other
    // memory. The first revision handed out is 1.
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}
CCardElement::~CCardElement() = default;

std::unique_ptr<CCardElement> CCardElement::Clone() const
{
    // The typed constructors set nothing that the common attributes leave out.
    std::unique_ptr<CCardElement> copy(
        static_cast<CCardElement*>(GetRuntimeClass()->CreateObject().release()));
    // CopyFrom is static and knows only the common attributes, so the copy keeps its default font,
    // lock flag and orientation unless a derived Clone adds them. The object was made through the
    // runtime class, which gives the copy the class of this element, and its revision is already a
    // fresh one.
    CopyFrom(copy.get(), this);
    return copy;
}

void CCardElement::DrawDefault(Graphics* g) const
{
    Draw(g, 1, 1, 0, 0, 0, 0, 0, 0);
}

void CCardElement::DrawToDC(QPainter* dc) const
{
    Graphics g(dc);
    Draw(&g, 1, 1, 0, 0, 0, 0, 0, 0);
}

void CCardElement::Draw(Graphics*, int, int, float, float, float, float, int, int) const
{
    // A plain element has no figure of its own.
}

void CCardElement::DrawPlacedToDC(QPainter* dc, int column, int row, float offsetX, float offsetY, float gapY,
                                  float gapX, int cellWidth, int cellHeight) const
{
    Graphics g(dc);
    Draw(&g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
}

bool CCardElement::HitTest(const CPoint* point) const
{
    // The rectangle alone decides: neither the shadow nor the line width widens the area, and an
    // element without fill is hit in its middle too. For a turned element the empty corners of the
    // bounding box count as hits.
    CRect r;
    GetRect(&r);
    CRect bounds = GetRotatedBounds(r.left, r.top, r.right, r.bottom, m_nAngle);
    bounds.InflateRect(kHitMargin, kHitMargin);
    return bounds.PtInRect(*point);
}

CRect* CCardElement::GetRect(CRect* out) const
{
    *out = m_rect;
    return out;
}

void CCardElement::MoveTo(CRect rect)
{
    // The argument is the complete new rectangle, not a distance, and it is stored as given,
    // without normalising. The revision stays as it was until BumpRevision is called.
    SetRect(rect);
}

void CCardElement::ResizeTo(CRect rect)
{
    SetRect(rect);
}

void CCardElement::AddPoint(const CPoint*)
{
    // Only freehand elements keep points.
}

void CCardElement::DrawTextBlock(Graphics*, int, int, float, float, float, float, int, int) const
{
    // Only text elements have a text block.
}

// An attribute missing from this list is lost without any error in Clone and TypedCopy. The
// destination's revision is left alone, so changing an element that has already been drawn also
// calls for BumpRevision.
void CCardElement::CopyFrom(CCardElement* destination, const CCardElement* source)
{
    CCardElement& d = *destination;
    const CCardElement& s = *source;
    d.m_nKind = s.m_nKind;
    d.m_nHAlign = s.m_nHAlign;
    d.m_nVAlign = s.m_nVAlign;
    d.m_strText = s.m_strText;
    d.m_bVertical = s.m_bVertical;
    d.m_textColor = s.m_textColor;
    d.m_lineColor = s.m_lineColor;
    d.m_fillColor1 = s.m_fillColor1;
    d.m_fillColor2 = s.m_fillColor2;
    d.m_nOpacity = s.m_nOpacity;
    d.m_rect = s.m_rect;
    d.m_nReserved = s.m_nReserved;
    d.m_nLineWidth = s.m_nLineWidth;
    d.m_nDashStyle = s.m_nDashStyle;
    d.m_nFillStyle = s.m_nFillStyle;
    d.m_bNoFill = s.m_bNoFill;
    d.m_nAngle = s.m_nAngle;
    d.m_nPanel = s.m_nPanel;
    d.m_bShadow = s.m_bShadow;
    d.m_shadowColor = s.m_shadowColor;
    d.m_nShadowAlpha = s.m_nShadowAlpha;
    d.m_nShadowDX = s.m_nShadowDX;
    d.m_nShadowDY = s.m_nShadowDY;
}

CRect CCardElement::GetRotatedBounds(int left, int top, int right, int bottom, int angle)
{
    // Whole turns return the rectangle unchanged, free of rounding through sine and cosine.
    if (angle % 360 == 0) return CRect(left, top, right, bottom);

    // The sum is taken in 64 bits because two large coordinates could overflow an int. For the
    // rectangle 0, 0, 100, 50 turned by 90 degrees the centre is (50,25), and the box comes to
    // about 25, -25, 75, 75.
    const int cx = int((std::int64_t(left) + right) / 2);
    const int cy = int((std::int64_t(top) + bottom) / 2);
    const double theta = angle * std::numbers::pi / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const int xs[4] = {left, right, right, left};
    const int ys[4] = {top, top, bottom, bottom};

    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const double dx = double(xs[i]) - cx;
        const double dy = double(ys[i]) - cy;
        // Both sine terms are added: over the four corners this gives the
        // bounding box of the turned rectangle whatever the direction.
        const double x = cx + dx * c + dy * s;
        const double y = cy + dx * s + dy * c;
        // The first corner starts all four limits; starting from 0 would wrongly pull the origin
        // into the box.
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    return CRect(SaturatedInt(minX), SaturatedInt(minY), SaturatedInt(maxX), SaturatedInt(maxY));
}

CRect CCardElement::NormalizedDrag(CPoint start, CPoint end)
{
    CRect r(start.x, start.y, end.x, end.y);
    // Each axis is swapped on its own, so any drag direction works: from (80,20) to (30,60) gives
    // 30, 20, 80, 60. A click without movement gives an empty rectangle.
    if (end.x < start.x) std::swap(r.left, r.right);
    if (end.y < start.y) std::swap(r.top, r.bottom);
    return r;
}

void CCardElement::InitShape(CPoint start, CPoint end, const ShapeDefaults& defaults)
{
    m_nKind = defaults.kind;
    m_rect = NormalizedDrag(start, end);
    // The member default is 0, which closed figures take as no outline, so a drawn shape needs its
    // width set here. Angle, opacity, shadow and panel are not touched and keep their member
    // defaults.
    m_nLineWidth = 1;
    m_nDashStyle = 0;
    m_nFillStyle = defaults.fillStyle;
    m_lineColor = defaults.lineColor;
    m_fillColor1 = defaults.fillColor1;
    m_fillColor2 = defaults.fillColor2;
    m_bNoFill = defaults.noFill;
}

// ---------------------------------------------------------------------------
// Persistence

void CCardElement::Serialize(CArchive& ar)
{
    static_assert(std::is_same_v<int, std::int32_t>,
                  "elements keep their integers as the file's 32-bit values");
    // The order of the fields is the file format, so the writing and reading branches must match
    // field by field. Kind, lock flag and orientation are not written, and storing uses the
    // current layout whatever version was last read.
    if (ar.IsStoring()) {
        ar.WriteColor(m_lineColor);
        ar.WriteColor(m_fillColor1);
        ar.WriteColor(m_fillColor2);
        ar << m_nDashStyle << m_rect.left << m_rect.top << m_rect.right << m_rect.bottom;
        ar << m_nReserved << m_nLineWidth << m_nAngle << m_nFillStyle << m_bNoFill;
        ar << m_nOpacity << m_bShadow << m_shadowColor << m_nShadowAlpha << m_nShadowDX << m_nShadowDY;
        ar << m_nPanel;
        return;
    }

    m_lineColor = ar.ReadColor();
    m_fillColor1 = ar.ReadColor();
    m_fillColor2 = ar.ReadColor();
    ar >> m_nDashStyle >> m_rect.left >> m_rect.top >> m_rect.right >> m_rect.bottom;
    ar >> m_nReserved >> m_nLineWidth >> m_nAngle >> m_nFillStyle >> m_bNoFill;
    // Raising CURRENT_FILE_VERSION would send files of the present layout into the older branch,
    // so this test has to be looked at whenever the version changes. With an older file, opacity
    // and shadow keep the values the element already has, which for a new one are opaque and no
    // shadow.
    if (g_nArchiveVersion >= CURRENT_FILE_VERSION) {
        ar >> m_nOpacity >> m_bShadow >> m_shadowColor >> m_nShadowAlpha >> m_nShadowDX >> m_nShadowDY;
    } else {
        // Older files keep one unused value here and no opacity or shadow.
        std::int32_t unused = 0;
        // The value is read only to move past it; otherwise it would end up in m_nPanel and shift
        // everything after it.
        ar >> unused;
    }
    ar >> m_nPanel;
}

void CCardElement::SerializeTextBlock(CArchive& ar)
{
    // The font's fields in the alphabetical order of their names.
    if (ar.IsStoring()) {
        // An element without a font writes a default one, since the block has no mark for a
        // missing font. After reading, m_font is therefore set in every case.
        const LogFont lf = m_font.value_or(LogFont{});
        ar << m_nHAlign << m_nVAlign << m_strText << m_bVertical;
        ar.WriteColor(m_textColor);
        ar << lf.lfCharSet << lf.lfClipPrecision << lf.lfEscapement << lf.lfFaceName << lf.lfHeight
           << lf.lfItalic << lf.lfOrientation << lf.lfOutPrecision << lf.lfPitchAndFamily << lf.lfQuality
           << lf.lfStrikeOut << lf.lfUnderline << lf.lfWeight << lf.lfWidth;
        return;
    }

    ar >> m_nHAlign >> m_nVAlign >> m_strText >> m_bVertical;
    m_textColor = ar.ReadColor();
    LogFont lf = m_font.value_or(LogFont{});
    ar >> lf.lfCharSet >> lf.lfClipPrecision >> lf.lfEscapement >> lf.lfFaceName >> lf.lfHeight >>
        lf.lfItalic >> lf.lfOrientation >> lf.lfOutPrecision >> lf.lfPitchAndFamily >> lf.lfQuality >>
        lf.lfStrikeOut >> lf.lfUnderline >> lf.lfWeight >> lf.lfWidth;
    lf.lfFaceName.truncate(kMaxFaceNameLength);
    m_font = lf;
}

// ---------------------------------------------------------------------------
// Common drawing steps

RectF CCardElement::PlacedRect(int column, int row, float offsetX, float offsetY, float gapY, float gapX,
                               int cellWidth, int cellHeight) const
{
    const auto place = [](int start, int cell, int size, float gap, float offset) {
        // The grid works in 100 units to the inch. The gap becomes a whole number before it is
        // multiplied, so the cells stay evenly spaced. With left 20, column 3, cell width 300, gap
        // 0.25 and offset 0.5 the step is 325 and x is 20 + 2 * 325 + 50 = 720. In column 1 the
        // step drops out, which is why zero cell sizes do for an element's own place.
        const std::int64_t step = std::int64_t(size) + SaturatedInt(double(100.0f * gap));
        return SaturatedInt(std::int64_t(start) + (std::int64_t(cell) - 1) * step +
                            SaturatedInt(double(100.0f * offset)));
    };
    const int x = place(m_rect.left, column, cellWidth, gapX, offsetX);
    const int y = place(m_rect.top, row, cellHeight, gapY, offsetY);
    // The cell size only moves the element; its own width and height are never scaled to the cell.
    return RectF(float(x), float(y), float(m_rect.Width()), float(m_rect.Height()));
}

RectF CCardElement::BeginDraw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                              float gapX, int cellWidth, int cellHeight) const
{
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    return PlacedRect(column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
}

void CCardElement::TurnAbout(Graphics* g, const RectF& placed, int angle)
{
    const float cx = placed.X + placed.Width / 2;
    const float cy = placed.Y + placed.Height / 2;
    // The surface turns clockwise for positive angles; elements turn anticlockwise.
    g->TranslateTransform(cx, cy);
    g->RotateTransform(-float(angle));
    g->TranslateTransform(-cx, -cy);
}

QTransform CCardElement::TurnTransform(const RectF& placed, int angle)
{
    const qreal cx = placed.X + placed.Width / 2.0;
    const qreal cy = placed.Y + placed.Height / 2.0;
    // Qt applies the last step to a point first: the centre goes to the origin, the turn follows,
    // then the centre goes back. This must give the same result as TurnAbout, or extents would no
    // longer cover what is drawn.
    return QTransform().translate(cx, cy).rotate(-qreal(angle)).translate(-cx, -cy);
}

QPainterPath CCardElement::Stroked(const QPainterPath& path, const Pen& pen)
{
    const QPen qpen = pen.ToQPen();
    if (qpen.widthF() <= 0) return path;
    // Building the stroker from the pen takes over its width, joins, caps and dashes, so mitred
    // corners that stick out are counted.
    QPainterPathStroker stroker(qpen);
    return stroker.createStroke(path);
}

CRect CCardElement::ExtentOf(const QPainterPath& drawn, const RectF& placed, int angle)
{
    // The path itself is turned before its box is taken, which is tighter than turning the box of
    // the unturned path.
    const QRectF r = TurnTransform(placed, angle).map(drawn).boundingRect();
    // Floor and ceil round outwards on negative coordinates too, where a plain cast would cut
    // towards zero. Edges at -2.3 and 10.2 become -4 and 12 with the extra unit.
    return CRect(int(std::floor(r.left())) - 1, int(std::floor(r.top())) - 1, int(std::ceil(r.right())) + 1,
                 int(std::ceil(r.bottom())) + 1);
}

CRect CCardElement::GetExtent() const
{
    const RectF placed = OwnPlace();
    QPainterPath drawn;
    drawn.addRect(placed.ToQRectF());
    // The shadow is added before the turn, so its offset turns with the element.
    if (m_bShadow != 0) drawn.addRect(placed.ToQRectF().translated(m_nShadowDX, m_nShadowDY));
    return ExtentOf(drawn, placed, m_nAngle);
}

void CCardElement::EndDraw(Graphics* g)
{
    // This does not restore an earlier transform: one set on g before drawing is gone afterwards.
    g->ResetTransform();
}

SolidBrush CCardElement::ShadowBrush() const
{
    // The shadow has its own alpha and ignores the element's opacity. Only the low 8 bits count,
    // so 256 would act as 0.
    return SolidBrush(Color(m_nShadowAlpha & 0xFF, GetRValue(m_shadowColor), GetGValue(m_shadowColor),
                            GetBValue(m_shadowColor)));
}

Pen CCardElement::LinePen() const
{
    Pen pen(Color(DrawnLineColor()), float(m_nLineWidth), UnitWorld);
    pen.SetDashStyle(m_nDashStyle);
    return pen;
}

Pen CCardElement::ShadowPen() const
{
    // Width and dash style follow LinePen so that a line and its shadow have the same shape.
    Pen pen(Color(m_nShadowAlpha & 0xFF, GetRValue(m_shadowColor), GetGValue(m_shadowColor),
                  GetBValue(m_shadowColor)),
            float(m_nLineWidth), UnitWorld);
    pen.SetDashStyle(m_nDashStyle);
    return pen;
}
