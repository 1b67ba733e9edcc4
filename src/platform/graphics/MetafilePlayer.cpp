/*
 * Plays a stream of 16-bit metafile records onto a QPainter, mapping the metafile's frame
 * rectangle onto a target rectangle. Play checks the header, settles the frame and builds a
 * player, whose Run walks the records and hands each to Dispatch; that tries state records, then
 * object records, then shapes, text and bitmaps. State records change m_state, which the drawing
 * methods read when they run, so the order of records matters. The clip is kept in target
 * coordinates, while shapes are drawn in logical ones through LogicalToTarget. A work counter runs
 * through the whole playback, and a false result from Dispatch ends it.
 */
#include "platform/graphics/MetafilePlayer.h"

#include "platform/core/SaturatedInt.h"
#include "platform/core/Windows1252.h"
#include "platform/graphics/MetafileDib.h"
#include "platform/graphics/MetafileRecordReader.h"
#include "platform/graphics/MetafileRecords.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace MetafileRecord;

namespace {

// Nine 16-bit words. ReadMetaHeader takes its fields from the first 12 bytes and leaves the rest
// unread.
constexpr qsizetype kHeaderBytes = 18;
// A 4-byte record size in words, then a 2-byte function number. The size counts these six bytes
// too.
constexpr qsizetype kRecordHeaderBytes = 6;

// Sizes are in 16-bit words, so they are doubled before they are compared with byte counts. A
// header that could not be read in full stays all zero, which IsValidHeader refuses because a type
// of 0 is neither 1 nor 2.
struct MetaHeader {
    int type = 0;
    int headerWords = 0;
    qint64 sizeWords = 0;
    int objectCount = 0;
};

MetaHeader ReadMetaHeader(QByteArrayView records)
{
    // The reader is limited to the header, so a short input makes the reads fail here instead of
    // running into record data.
    CMetafileRecordReader r(records.first(std::min(records.size(), kHeaderBytes)));
    MetaHeader h;
    h.type = r.Word();
    h.headerWords = r.Word();
    r.Word(); // version
    h.sizeWords = r.DWord();
    h.objectCount = r.Word();
    return r.Ok() ? h : MetaHeader{};
}

// Calls visit(function, parameters) for each record that lies within the
// bytes, up to the end record; visit returns false to stop.
template <typename Visit> void ForEachRecord(QByteArrayView records, Visit visit)
{
    const MetaHeader h = ReadMetaHeader(records);
    // The first record follows the header at the length the header itself gives, so a header
    // longer than nine words is stepped over.
    qsizetype pos = qsizetype(h.headerWords) * 2;
    while (pos + kRecordHeaderBytes <= records.size()) {
        CMetafileRecordReader head(records.sliced(pos, kRecordHeaderBytes));
        const qint64 bytes = qint64(head.DWord()) * 2;
        const int function = head.Word();
        // A size below six bytes could not even hold its own header, and a size of 0 would leave
        // pos where it is and loop for ever. A record that runs past the end stops the walk, since
        // nothing after it can be located.
        if (bytes < kRecordHeaderBytes || bytes > records.size() - pos || function == EndOfFile) return;
        // Each record gets its own reader over its parameters alone, so a handler that reads too
        // far fails without touching the next record, and one that reads too little does not shift
        // it.
        CMetafileRecordReader params(records.sliced(pos + kRecordHeaderBytes, bytes - kRecordHeaderBytes));
        if (!visit(function, params)) return;
        pos += bytes;
    }
}

// A point as records store it: y first, then x.
QPoint ReadPointYX(CMetafileRecordReader& r)
{
    const int y = r.Short();
    const int x = r.Short();
    return {x, y};
}

// A rectangle as records store it: bottom, right, top, left.
void ReadRectBRTL(CMetafileRecordReader& r, int& left, int& top, int& right, int& bottom)
{
    bottom = r.Short();
    right = r.Short();
    top = r.Short();
    left = r.Short();
}

// Corners may come in either order, as when a mapping counts y upwards; normalizing gives a
// rectangle of non-negative size.
QRectF LogicalRectF(int left, int top, int right, int bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

QColor ColorOf(COLORREF c)
{
    return QColorFromColorRef(c);
}

// A zero denominator gives a scale of 1, so a degenerate extent cannot put an infinity into the
// transform.
double SafeRatio(double num, double den)
{
    return den == 0 ? 1.0 : num / den;
}

// Operations without a case here are painted as a plain copy. R2_NOP falls to the default as well,
// yet shapes draw nothing under it because CurrentPen and CurrentBrush then return no pen and no
// brush.
QPainter::CompositionMode Rop2Mode(int rop2)
{
    switch (rop2) {
    case R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case R2_MASKPEN:
        return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN:
        return QPainter::RasterOp_SourceOrDestination;
    case R2_NOT:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// The composition that combines a source bitmap with the destination as the
// raster operation does; SRCCOPY and operations this player does not know
// copy the source.
QPainter::CompositionMode SourceRopMode(std::uint32_t rop)
{
    switch (rop) {
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY:
        return QPainter::RasterOp_NotSource;
    case SRCERASE:
        return QPainter::RasterOp_SourceAndNotDestination;
    case NOTSRCERASE:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case MERGEPAINT:
        return QPainter::RasterOp_NotSourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// Operations that use no source bitmap.
bool IsSourceless(std::uint32_t rop)
{
    return rop == PATCOPY || rop == PATINVERT || rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS;
}

// The 8x8 hatch tile in device pixels: lines in the brush colour, the gaps in
// the background colour or clear.
QImage HatchTile(int hatch, COLORREF color, std::optional<COLORREF> background)
{
    QImage tile(8, 8, QImage::Format_ARGB32);
    // An absent background leaves the gaps fully transparent, which is how BrushOf asks for a
    // hatch in transparent background mode.
    tile.fill(background ? ColorOf(*background) : QColor(Qt::transparent));
    const QRgb ink = ColorOf(color).rgb();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Straight lines lie on the last row and column of the tile, so repeated tiles show
            // one line every 8 pixels. Both diagonals run corner to corner and join up with those
            // of the neighbouring tiles.
            const bool horizontal = y == 7;
            const bool vertical = x == 7;
            const bool forward = x == y;      // top left to bottom right
            const bool backward = x == 7 - y; // bottom left to top right
            bool on = false;
            switch (hatch) {
            case HS_HORIZONTAL:
                on = horizontal;
                break;
            case HS_VERTICAL:
                on = vertical;
                break;
            case HS_FDIAGONAL:
                on = forward;
                break;
            case HS_BDIAGONAL:
                on = backward;
                break;
            case HS_CROSS:
                on = horizontal || vertical;
                break;
            default:
                on = forward || backward;
                break;
            }
            if (on) tile.setPixel(x, y, ink);
        }
    }
    return tile;
}

// The field changes only after a complete read, so a truncated record keeps the former colour.
void ReadColor(CMetafileRecordReader& r, COLORREF& field)
{
    const COLORREF c = r.ColorRef();
    if (r.Ok()) field = c;
}

// Stores the mode word if it was read in full and valid accepts it; otherwise the previous mode
// stays in force. The switches elsewhere can thus count on values within the ranges DispatchState
// passes.
template <typename Valid> void ReadMode(CMetafileRecordReader& r, int& field, Valid valid)
{
    const int v = r.Word();
    if (r.Ok() && valid(v)) field = v;
}

// How ReadPoint applies a record's point to the field: replace it, replace it as an extent, or add
// to it.
enum class PointUse { Set, SetExtent, Offset };

// Origins are set or moved; extents are set unless a side is zero.
void ReadPoint(CMetafileRecordReader& r, QPoint& field, PointUse use)
{
    const QPoint p = ReadPointYX(r);
    if (!r.Ok()) return;
    switch (use) {
    case PointUse::Set:
        field = p;
        break;
    case PointUse::SetExtent:
        // Extents are divisors in LogicalToTarget, so a point with either side zero is dropped
        // whole and the former extent stays.
        if (p.x() != 0 && p.y() != 0) field = p;
        break;
    case PointUse::Offset:
        // Many moves can carry the origin past the range of an int.
        field = QPoint(SaturatedInt(std::int64_t(field.x()) + p.x()),
                       SaturatedInt(std::int64_t(field.y()) + p.y()));
        break;
    }
}

// Scales an extent by two fractions, y's first in the record.
void ScaleExtent(CMetafileRecordReader& r, QPoint& ext)
{
    // The reads must stay in this order, each denominator before its numerator. Declarators in one
    // statement are evaluated left to right, so the single line is well ordered.
    const int yDenom = r.Short(), yNum = r.Short(), xDenom = r.Short(), xNum = r.Short();
    if (!r.Ok() || xDenom == 0 || yDenom == 0) return;
    // The multiplication comes before the division and is done in 64 bits, so the fraction is not
    // lost early: 1000 scaled by 2/3 gives 666, where dividing first would give 0.
    const QPoint scaled(int(qint64(ext.x()) * xNum / xDenom), int(qint64(ext.y()) * yNum / yDenom));
    // Integer division can bring a small extent down to zero, as 3 scaled by 1/4 does. Then both
    // sides keep their old values, which preserves the rule that records do not set a zero extent.
    if (scaled.x() != 0 && scaled.y() != 0) ext = scaled;
}
} // namespace

bool CMetafilePlayer::IsValidHeader(QByteArrayView records)
{
    if (records.size() < kHeaderBytes) return false;
    const MetaHeader h = ReadMetaHeader(records);
    // The header must be at least nine words, and the declared size must cover the header and fit
    // in the bytes given. Play relies on the last test when it cuts the records to that size.
    return (h.type == 1 || h.type == 2) && h.headerWords >= 9 && h.sizeWords >= h.headerWords &&
           h.sizeWords * 2 <= records.size();
}

// Looks for the first usable window origin and the first window extent with no zero side, and
// stops once it has both. Without an extent there is no result; without an origin (0, 0) is used.
// The rectangle's width or height may be negative, because an extent keeps its sign: origin (0,
// 100) with extent (200, -100) gives right 200 and bottom 0.
std::optional<CRect> CMetafilePlayer::FindWindow(QByteArrayView records)
{
    std::optional<QPoint> org;
    std::optional<QPoint> ext;
    ForEachRecord(records, [&](int function, CMetafileRecordReader& r) {
        if (function == MetafileRecord::SetWindowOrg && !org) {
            const QPoint p = ReadPointYX(r);
            if (r.Ok()) org = p;
        } else if (function == MetafileRecord::SetWindowExt && !ext) {
            const QPoint p = ReadPointYX(r);
            if (r.Ok() && p.x() != 0 && p.y() != 0) ext = p;
        }
        return !(org && ext);
    });
    if (!ext) return std::nullopt;
    const QPoint o = org.value_or(QPoint());
    return CRect(o.x(), o.y(), o.x() + ext->x(), o.y() + ext->y());
}

void CMetafilePlayer::Play(QPainter& painter, QByteArrayView records, const QRectF& target,
                           std::optional<CRect> frame)
{
    // An empty target leaves nothing to draw on. The header test must come first, because the next
    // line trusts the declared size.
    if (!IsValidHeader(records) || target.isEmpty()) return;
    // Bytes after the size the header declares are cut off, so neither FindWindow nor Run sees
    // them.
    records = records.first(ReadMetaHeader(records).sizeWords * 2);
    // The frame comes from the caller if its sides are not zero, else from the window records,
    // else from the target's own size, which makes one logical unit one target unit.
    if (!frame || frame->Width() == 0 || frame->Height() == 0) frame = FindWindow(records);
    if (!frame) frame = CRect(0, 0, int(target.width()), int(target.height()));
    // LogicalToTarget divides by both frame sides. A target less than one unit wide still reaches
    // this point with a zero side, because its size is truncated to int.
    if (frame->Width() == 0 || frame->Height() == 0) return;
    // The player changes the transform, clip, hints, pen, brush, font and composition mode. Saving
    // here and restoring after Run gives the painter back to the caller as it was.
    painter.save();
    CMetafilePlayer player(painter, target, *frame, ReadMetaHeader(records).objectCount);
    player.Run(records);
    painter.restore();
}

// The painter's world transform is taken as m_base before anything alters it. It carries target
// coordinates to the device, and every later transform is built on top of it. The header's object
// count is clamped, so it cannot make the object table larger than kMaxObjects.
CMetafilePlayer::CMetafilePlayer(QPainter& painter, const QRectF& target, const CRect& frame, int objectCount)
    : m_painter(painter), m_base(painter.worldTransform()), m_target(target), m_frame(frame),
      m_tableSize(std::size_t(std::clamp(objectCount, 0, kMaxObjects)))
{
    // Window and viewport both start as the frame, so their ratio is 1 and the frame fills the
    // target until records change one of them. A record that doubles the window extent alone
    // halves the scale in the modes that use extents.
    m_state.windowOrg = m_state.viewportOrg = QPoint(frame.left, frame.top);
    m_state.windowExt = m_state.viewportExt = QPoint(frame.Width(), frame.Height());
    // Within the target and within any clip the painter came with.
    m_state.clip = QRegion(target.toAlignedRect());
    // The painter gives its clip in its current logical coordinates. The transform is still m_base
    // at this point, so those are target coordinates, the same as the region it is intersected
    // with.
    if (painter.hasClipping()) m_state.clip &= painter.clipRegion();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    ApplyClip();
}

void CMetafilePlayer::Run(QByteArrayView records)
{
    ForEachRecord(records, [this](int function, CMetafileRecordReader& r) { return Dispatch(function, r); });
}

// Returns false to end playback: the work budget is spent, the save stack is full, or an object
// record cannot be honoured. A record with unreadable parameters is in general passed over
// instead.
bool CMetafilePlayer::Dispatch(int function, CMetafileRecordReader& r)
{
    if (!Spend(kRecordWork)) return false;
    bool handled = false;
    if (!DispatchState(function, r, handled)) return false;
    // Changing the clip spends work without looking at the result, so the budget is tested again
    // here.
    if (handled) return m_work <= kWorkBudget;
    if (!DispatchObject(function, r, handled)) return false;
    if (handled) return true;
    // Both calls are made for whatever is left. Each returns from its default case without reading
    // when the function is not its own, so the reader reaches the other one untouched.
    DispatchDrawing(function, r);
    DispatchBitmap(function, r);
    return m_work <= kWorkBudget;
}

// Adds to the running total and tells whether playback may go on. Negative work counts as zero, so
// no record can win budget back. Once the limit is passed the total stays above it, and each later
// call fails too.
bool CMetafilePlayer::Spend(qint64 work)
{
    m_work += std::max<qint64>(work, 0);
    return m_work <= kWorkBudget;
}

// Charges the given work plus the outline, in device pixels, of the part within the clip's bounds.
// A 100 by 50 rectangle fully inside at scale 1 adds 300. The rectangle must be in target
// coordinates, as the clip is.
bool CMetafilePlayer::SpendOn(const QRectF& rect, qint64 work)
{
    // Only what lies within the clip is drawn; what lies outside still costs a little.
    const QRectF covered = rect.intersected(QRectF(m_state.clip.boundingRect()));
    return Spend(work + qint64(2 * (covered.width() + covered.height()) * DeviceScale()));
}

double CMetafilePlayer::DeviceScale() const
{
    // The determinant is the factor by which areas grow, so its root is the mean growth of a
    // length: scaling by 2 and 8 gives 16 and so 4. The result is at least 1, so shrinking does
    // not make work cheaper.
    const double scale = std::sqrt(std::abs(m_base.determinant()));
    return std::isfinite(scale) ? std::max(scale, 1.0) : 1.0;
}

// ---- device state ----------------------------------------------------------

bool CMetafilePlayer::DispatchState(int function, CMetafileRecordReader& r, bool& handled)
{
    // Assumed handled, and cleared in the default case alone. The return value is separate: it is
    // false only when SaveDC finds its stack full.
    handled = true;
    MetafileDcState& s = m_state;
    const auto any = [](int) { return true; };
    const auto between = [](int low, int high) { return [=](int v) { return v >= low && v <= high; }; };
    switch (function) {
    case MetafileRecord::SetBkColor:
        ReadColor(r, s.bkColor);
        break;
    case MetafileRecord::SetTextColor:
        ReadColor(r, s.textColor);
        break;
    case MetafileRecord::SetBkMode:
        ReadMode(r, s.bkMode, between(TRANSPARENT, OPAQUE));
        break;
    case MetafileRecord::SetPolyFillMode:
        ReadMode(r, s.polyFillMode, between(ALTERNATE, WINDING));
        break;
    case MetafileRecord::SetROP2:
        ReadMode(r, s.rop2, between(R2_BLACK, R2_WHITE));
        break;
    case MetafileRecord::SetTextAlign:
        ReadMode(r, s.textAlign, any);
        break;
    case MetafileRecord::SetMapMode:
        ReadMode(r, s.mapMode, between(MM_TEXT, MM_ANISOTROPIC));
        break;
    case MetafileRecord::SetWindowOrg:
        ReadPoint(r, s.windowOrg, PointUse::Set);
        break;
    case MetafileRecord::SetWindowExt:
        ReadPoint(r, s.windowExt, PointUse::SetExtent);
        break;
    case MetafileRecord::SetViewportOrg:
        ReadPoint(r, s.viewportOrg, PointUse::Set);
        break;
    case MetafileRecord::SetViewportExt:
        ReadPoint(r, s.viewportExt, PointUse::SetExtent);
        break;
    case MetafileRecord::OffsetWindowOrg:
        ReadPoint(r, s.windowOrg, PointUse::Offset);
        break;
    case MetafileRecord::OffsetViewportOrg:
        ReadPoint(r, s.viewportOrg, PointUse::Offset);
        break;
    case MetafileRecord::ScaleWindowExt:
        ScaleExtent(r, s.windowExt);
        break;
    case MetafileRecord::ScaleViewportExt:
        ScaleExtent(r, s.viewportExt);
        break;
    case MetafileRecord::MoveTo:
        ReadPoint(r, s.position, PointUse::Set);
        break;
    case MetafileRecord::IntersectClipRect:
        ClipToRect(r, false);
        break;
    case MetafileRecord::ExcludeClipRect:
        ClipToRect(r, true);
        break;
    case MetafileRecord::SaveDC:
        return SaveDC();
    case MetafileRecord::RestoreDC: {
        const int level = r.Short();
        if (r.Ok()) RestoreDC(level);
        break;
    }
    default:
        handled = false;
        break;
    }
    return true;
}

// Builds the transform from the current state on each call, so a mapping record takes effect for
// the next shape without any cached value to refresh. Pen width, font size, clip rectangles and
// bitmaps all take their scale from it.
QTransform CMetafilePlayer::LogicalToTarget() const
{
    const MetafileDcState& s = m_state;
    double sx = 1.0;
    double sy = 1.0;
    switch (s.mapMode) {
    case MM_TEXT:
        break;
    case MM_ANISOTROPIC:
    case MM_ISOTROPIC:
        sx = SafeRatio(s.viewportExt.x(), s.windowExt.x());
        sy = SafeRatio(s.viewportExt.y(), s.windowExt.y());
        if (s.mapMode == MM_ISOTROPIC) {
            // Isotropic mapping uses the smaller of the two scales for both axes, each keeping its
            // own sign: 2 and -0.5 become 0.5 and -0.5.
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        break;
    default:
        sy = -1.0;
        break; // the metric modes count y upwards
    }
    // logical -> frame units: (l - window origin) * s + viewport origin;
    // frame -> target: the frame fills the target.
    const double fx = m_target.width() / m_frame.Width();
    const double fy = m_target.height() / m_frame.Height();
    // Example: frame (0, 0) to (1000, 500), target 200 by 100 at (10, 20), scales 1 and origins 0.
    // Then fx and fy are 0.2, dx is 10 and dy is 20, and the logical point (500, 250) lands at
    // (110, 70), the middle of the target.
    const double dx = m_target.left() + (s.viewportOrg.x() - s.windowOrg.x() * sx - m_frame.left) * fx;
    const double dy = m_target.top() + (s.viewportOrg.y() - s.windowOrg.y() * sy - m_frame.top) * fy;
    return QTransform(sx * fx, 0, 0, sy * fy, dx, dy);
}

// Hands the clip in m_state to the painter and must run after each change to it. QPainter reads a
// clip region in its current coordinates, so m_base is set first; a logical transform left by an
// earlier shape would misplace the clip. The cost grows with the number of rectangles in the
// region, which exclusions can multiply.
void CMetafilePlayer::ApplyClip()
{
    Spend(m_state.clip.rectCount());
    m_painter.setWorldTransform(m_base);
    m_painter.setClipRegion(m_state.clip);
}

void CMetafilePlayer::ClipToRect(CMetafileRecordReader& r, bool exclude)
{
    int left, top, right, bottom;
    ReadRectBRTL(r, left, top, right, bottom);
    if (!r.Ok()) return;
    // The rectangle is mapped and rounded to target units now. Later changes to the mapping
    // therefore do not move a clip that is already set.
    const QRect rect = LogicalToTarget().mapRect(LogicalRectF(left, top, right, bottom)).toRect();
    m_state.clip = exclude ? m_state.clip.subtracted(QRegion(rect)) : m_state.clip.intersected(QRegion(rect));
    ApplyClip();
}

// Pushes a copy of the whole drawing state, clip and selected pen, brush and font included. A full
// stack ends playback, since later restores would otherwise bring back the wrong levels.
bool CMetafilePlayer::SaveDC()
{
    if (int(m_saved.size()) >= kMaxSaveDepth) return false;
    m_saved.push_back(m_state);
    return true;
}

void CMetafilePlayer::RestoreDC(int level)
{
    // Negative: that many levels back; positive: the state saved at that depth.
    const int depth = int(m_saved.size());
    const int keep = level < 0 ? depth + level : level - 1;
    // With three states saved, level -1 keeps 2 and restores the newest, while level 1 keeps 0 and
    // restores the oldest. Zero, or a level outside the stack, changes nothing.
    if (level == 0 || keep < 0 || keep >= depth) return;
    m_state = m_saved[std::size_t(keep)];
    // The restored state and all those saved after it are dropped, so the same level cannot be
    // restored twice.
    m_saved.resize(std::size_t(keep));
    ApplyClip();
}

// ---- objects ---------------------------------------------------------------

bool CMetafilePlayer::DispatchObject(int function, CMetafileRecordReader& r, bool& handled)
{
    handled = true;
    switch (function) {
    case MetafileRecord::CreatePenIndirect: {
        MetafilePen pen;
        pen.style = r.Word();
        pen.width = r.Short();
        r.Short(); // the height of the width point is not used
        pen.color = r.ColorRef();
        // A record cut short still fills a slot, with an object that selects to nothing. Skipping
        // it would shift the numbers of the objects created after it, and later selections would
        // pick the wrong ones.
        return r.Ok() ? AddObject(pen) : AddObject(MetafileOtherObject{});
    }
    case MetafileRecord::CreateBrushIndirect: {
        MetafileBrush brush;
        brush.style = r.Word();
        brush.color = r.ColorRef();
        brush.hatch = r.Word();
        // Styles other than these three are drawn as solid in the brush's colour.
        if (brush.style != BS_SOLID && brush.style != BS_NULL && brush.style != BS_HATCHED)
            brush.style = BS_SOLID;
        return AddObject(r.Ok() ? MetafileObject(brush) : MetafileObject(MetafileOtherObject{}));
    }
    case MetafileRecord::DibCreatePatternBrush:
    case MetafileRecord::CreatePatternBrush: {
        MetafileBrush brush;
        if (function == MetafileRecord::CreatePatternBrush) {
            // A monochrome pattern takes the text and background colours in force at creation.
            // They are baked into the image, so later colour records do not alter the brush.
            brush.pattern = MetafileDib::DecodeBitmap16(r.Rest(), m_state.textColor, m_state.bkColor);
        } else {
            r.Word(); // style
            const int colorUse = r.Word();
            brush.pattern = MetafileDib::Decode(r.Rest(), colorUse);
        }
        // A bitmap that cannot be decoded becomes a brush that paints nothing, and it still takes
        // its slot in the table.
        brush.style = brush.pattern.isNull() ? BS_NULL : BS_PATTERN;
        return AddObject(brush);
    }
    case MetafileRecord::CreateFontIndirect: {
        MetafileFont font;
        font.height = r.Short();
        font.width = r.Short();
        font.escapement = r.Short();
        r.Short(); // orientation
        font.weight = r.Short();
        font.italic = r.Byte() != 0;
        font.underline = r.Byte() != 0;
        font.strikeOut = r.Byte() != 0;
        r.Skip(5); // character set, precisions, quality, pitch and family
        // The fixed fields must all be present; the face name after them may be short or absent.
        if (!r.Ok()) return AddObject(MetafileOtherObject{});
        QByteArrayView face = r.Rest().first(std::min<qsizetype>(r.Remaining(), 32));
        // The name ends at its first zero byte, or at the end of the bytes taken if there is none.
        const qsizetype nul = face.indexOf('\0');
        font.faceName = Windows1252::Decode(face.data(), nul < 0 ? face.size() : nul);
        return AddObject(font);
    }
    case MetafileRecord::CreatePalette:
    case MetafileRecord::CreateRegion:
        return AddObject(MetafileOtherObject{});
    case MetafileRecord::SelectObject: {
        const int index = r.Word();
        // A missing index is ignored, but an index that names no object ends playback.
        // DeleteObject follows the same rule.
        return !r.Ok() || SelectObject(index);
    }
    case MetafileRecord::DeleteObject: {
        const int index = r.Word();
        return !r.Ok() || DeleteObject(index);
    }
    case MetafileRecord::SelectPalette:
    case MetafileRecord::SelectClipRegion: {
        const int index = r.Word();
        // Selecting a palette or clip region has no effect on drawing. The index is only held
        // against the table's size, not against the slots in use.
        return !r.Ok() || std::size_t(index) < m_tableSize;
    }
    default:
        handled = false;
        return true;
    }
}

// Slot numbers are how later records refer to objects, so the choice of slot must follow this rule
// exactly. With slots 0, 1 and 2 filled and 1 deleted, the next object gets 1 and the one after it
// gets 3. Returns false, and so ends playback, when the table is full.
bool CMetafilePlayer::AddObject(MetafileObject object)
{
    // A new object takes the lowest free slot: a freed one, else the next never used.
    if (!m_freedSlots.empty()) {
        const std::size_t slot = *m_freedSlots.begin();
        m_freedSlots.erase(m_freedSlots.begin());
        m_objects[slot] = std::move(object);
        return true;
    }
    if (m_objects.size() >= m_tableSize) return false;
    m_objects.emplace_back(std::move(object));
    return true;
}

// Copies the object into the state instead of pointing at it, so deleting or replacing the slot
// later does not disturb what is selected. Objects that are not a pen, brush or font are accepted
// and change nothing.
bool CMetafilePlayer::SelectObject(int index)
{
    if (index < 0 || index >= int(m_objects.size()) || !m_objects[std::size_t(index)]) return false;
    const MetafileObject& object = *m_objects[std::size_t(index)];
    if (const auto* pen = std::get_if<MetafilePen>(&object))
        m_state.pen = *pen;
    else if (const auto* brush = std::get_if<MetafileBrush>(&object))
        m_state.brush = *brush;
    else if (const auto* font = std::get_if<MetafileFont>(&object))
        m_state.font = *font;
    return true;
}

bool CMetafilePlayer::DeleteObject(int index)
{
    if (index < 0 || index >= int(m_objects.size()) || !m_objects[std::size_t(index)]) return false;
    // The slot is emptied, not erased, so the objects above it keep their numbers. Deleting it a
    // second time before reuse fails the test above.
    m_objects[std::size_t(index)].reset();
    m_freedSlots.insert(std::size_t(index));
    return true;
}

// ---- shapes ----------------------------------------------------------------

void CMetafilePlayer::PreparePainter()
{
    // Qt applies the left factor first: logical to target, then target to device.
    m_painter.setWorldTransform(LogicalToTarget() * m_base);
    m_painter.setCompositionMode(Rop2Mode(m_state.rop2));
}

// Makes a pen whose width is already in device pixels and which the painter must not scale again.
// DrawShape relies on the dash style set here to know whether gaps need filling.
QPen CMetafilePlayer::CurrentPen() const
{
    const MetafilePen& p = m_state.pen;
    const int style = p.style & 0x0F;
    if (style == PS_NULL || m_state.rop2 == R2_NOP) return Qt::NoPen;
    QColor color = ColorOf(p.color);
    if (m_state.rop2 == R2_BLACK) color = Qt::black;
    if (m_state.rop2 == R2_WHITE) color = Qt::white;
    // Pens are round in device pixels at the horizontal scale; styled only when thin.
    const double width = std::abs(p.width * LogicalToTarget().m11() * m_base.m11());
    // A width of 20 at a total horizontal scale of 0.2 gives 4 pixels. Width 0 and anything that
    // rounds below 1 become one pixel, so thin lines do not vanish.
    QPen pen(color, std::max(1.0, std::round(width)));
    // A cosmetic pen ignores the painter's transform; without this the width, already scaled
    // above, would be scaled twice.
    pen.setCosmetic(true);
    const int cap = p.style & 0x0F00;
    pen.setCapStyle(cap == 0x0100 ? Qt::SquareCap : cap == 0x0200 ? Qt::FlatCap : Qt::RoundCap);
    const int join = p.style & 0xF000;
    pen.setJoinStyle(join == 0x1000 ? Qt::BevelJoin : join == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
    // Qt counts dash lengths in pen widths, so at width 1 the numbers are pixels: 18 on and 6 off.
    // Wider pens stay solid whatever their style.
    if (pen.widthF() <= 1.0) {
        switch (style) {
        case PS_DASH:
            pen.setDashPattern({18, 6});
            break;
        case PS_DOT:
            pen.setDashPattern({3, 3});
            break;
        case PS_DASHDOT:
            pen.setDashPattern({9, 6, 3, 6});
            break;
        case PS_DASHDOTDOT:
            pen.setDashPattern({9, 3, 3, 3, 3, 3});
            break;
        default:
            break;
        }
        // Flat caps keep the dashes at their stated length; round or square ones would reach into
        // the gaps.
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

// Needs the painter's transform to be set for the coming shape already, because it is inverted
// below. Callers run PreparePainter first.
QBrush CMetafilePlayer::BrushOf(const MetafileBrush& b) const
{
    QBrush brush;
    switch (b.style) {
    case BS_NULL:
        return Qt::NoBrush;
    case BS_HATCHED:
        brush = QBrush(
            HatchTile(b.hatch, b.color,
                      m_state.bkMode == OPAQUE ? std::optional<COLORREF>(m_state.bkColor) : std::nullopt));
        break;
    case BS_PATTERN:
        brush = QBrush(b.pattern);
        break;
    default:
        return QBrush(ColorOf(b.color));
    }
    // Hatches and patterns are anchored at the device origin, in device pixels.
    brush.setTransform(m_painter.deviceTransform().inverted());
    return brush;
}

QBrush CMetafilePlayer::CurrentBrush() const
{
    if (m_state.rop2 == R2_NOP) return Qt::NoBrush;
    return BrushOf(m_state.brush);
}

// The common end of the shape records: prepares the painter, pays for the work, then strokes and,
// if fill is set, fills the path. The path is in logical coordinates. When the budget runs out
// nothing is drawn, and Dispatch then stops the playback.
void CMetafilePlayer::DrawShape(const QPainterPath& path, bool fill)
{
    PreparePainter();
    if (!SpendOn(LogicalToTarget().mapRect(path.controlPointRect()), 4 * kRecordWork + path.elementCount()))
        return;
    const QPen pen = CurrentPen();
    // In opaque mode the gaps of a dashed line show the background colour. A solid line in that
    // colour is drawn first and the dashes go over it. A dash pattern makes the pen's style
    // something other than SolidLine, which this test detects.
    if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen && m_state.bkMode == OPAQUE) {
        QPen gaps = pen;
        gaps.setStyle(Qt::SolidLine);
        gaps.setColor(ColorOf(m_state.bkColor));
        m_painter.strokePath(path, gaps);
    }
    m_painter.setPen(pen);
    m_painter.setBrush(fill ? CurrentBrush() : QBrush(Qt::NoBrush));
    m_painter.drawPath(path);
}

void CMetafilePlayer::DispatchDrawing(int function, CMetafileRecordReader& r)
{
    int left, top, right, bottom;
    switch (function) {
    case MetafileRecord::LineTo: {
        const QPoint p = ReadPointYX(r);
        if (!r.Ok()) return;
        QPainterPath path(m_state.position);
        path.lineTo(p);
        // The current position moves to the end of the line even if the pen draws nothing, so the
        // next LineTo continues from there.
        m_state.position = p;
        DrawShape(path, false);
        return;
    }
    case MetafileRecord::Polyline:
    case MetafileRecord::Polygon: {
        const int count = r.Word();
        // Each point takes four bytes. Comparing the count with the bytes left before allocating
        // keeps a false count from asking for a large array.
        if (!r.Ok() || std::size_t(count) * 4 > r.Remaining() || count < 2) return;
        QPolygon points(count);
        for (int i = 0; i < count; ++i) {
            // Points in polygon records are stored x first, unlike those ReadPointYX reads. x is
            // read into a variable because the order in which function arguments are evaluated is
            // not fixed.
            const int x = r.Short();
            points[i] = QPoint(x, r.Short());
        }
        QPainterPath path;
        path.setFillRule(m_state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
        path.addPolygon(points);
        if (function == MetafileRecord::Polygon) path.closeSubpath();
        DrawShape(path, function == MetafileRecord::Polygon);
        return;
    }
    case MetafileRecord::PolyPolygon:
        DrawPolyPolygon(r);
        return;
    case MetafileRecord::Rectangle:
    case MetafileRecord::Ellipse: {
        ReadRectBRTL(r, left, top, right, bottom);
        if (!r.Ok()) return;
        QPainterPath path;
        if (function == MetafileRecord::Rectangle)
            path.addRect(LogicalRectF(left, top, right, bottom));
        else
            path.addEllipse(LogicalRectF(left, top, right, bottom));
        DrawShape(path, true);
        return;
    }
    case MetafileRecord::RoundRect: {
        const int cornerHeight = r.Short();
        const int cornerWidth = r.Short();
        ReadRectBRTL(r, left, top, right, bottom);
        if (!r.Ok()) return;
        QPainterPath path;
        // The record gives the full width and height of the corner ellipse, while addRoundedRect
        // takes radii, so a corner width of 20 becomes 10.
        path.addRoundedRect(LogicalRectF(left, top, right, bottom), std::abs(cornerWidth) / 2.0,
                            std::abs(cornerHeight) / 2.0);
        DrawShape(path, true);
        return;
    }
    case MetafileRecord::Arc:
    case MetafileRecord::Chord:
    case MetafileRecord::Pie:
        DrawArcFigure(function, r);
        return;
    case MetafileRecord::TextOut:
    case MetafileRecord::ExtTextOut:
        DrawTextRecord(function, r);
        return;
    default:
        return;
    }
}

// The record holds all the point counts first and then all the points. The polygons go into one
// path, so the fill rule works across them: under alternate filling, a square inside another
// leaves a hole.
void CMetafilePlayer::DrawPolyPolygon(CMetafileRecordReader& r)
{
    const int polygons = r.Word();
    if (!r.Ok() || std::size_t(polygons) * 2 > r.Remaining()) return;
    std::vector<int> counts(static_cast<std::size_t>(polygons));
    std::size_t total = 0;
    for (int& c : counts)
        total += std::size_t(c = r.Word());
    // The sum is checked once against the bytes left, so the loop below can size and read each
    // polygon without further tests.
    if (total * 4 > r.Remaining()) return;
    QPainterPath path;
    path.setFillRule(m_state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    for (int count : counts) {
        QPolygon points(count);
        for (int i = 0; i < count; ++i) {
            const int x = r.Short();
            points[i] = QPoint(x, r.Short());
        }
        // Skipped only after its points have been read; leaving sooner would make the next polygon
        // start at the wrong place.
        if (count < 2) continue;
        path.addPolygon(points);
        path.closeSubpath();
    }
    DrawShape(path, true);
}

void CMetafilePlayer::DrawArcFigure(int function, CMetafileRecordReader& r)
{
    // The end point is stored before the start point. Swapping the two reads would draw the other
    // part of the ellipse.
    const QPoint end = ReadPointYX(r);
    const QPoint start = ReadPointYX(r);
    int left, top, right, bottom;
    ReadRectBRTL(r, left, top, right, bottom);
    if (!r.Ok()) return;
    const QRectF box = LogicalRectF(left, top, right, bottom);
    // angleOf divides by both sides, and a flat box has no arc to draw.
    if (box.width() <= 0 || box.height() <= 0) return;
    const QPointF c = box.center();
    // Qt's arc angles are those of the ellipse's parameter, anticlockwise on a
    // y-up plane; the radial points give them through the ellipse's radii.
    auto angleOf = [&](QPoint p) {
        // Dividing by the full width and height instead of the radii is enough, because the common
        // factor 2 cancels in atan2. In a 100 by 100 box at the origin, (100, 50) gives 0 degrees
        // and (50, 0) gives 90.
        return std::atan2(-(p.y() - c.y()) / box.height(), (p.x() - c.x()) / box.width()) * 180.0 /
               std::numbers::pi;
    };
    const double a0 = angleOf(start);
    double sweep = angleOf(end) - a0;
    // Arcs run anticlockwise in logical space, from the start point's angle to
    // the end point's; equal angles make the whole ellipse.
    while (sweep <= 1e-9)
        sweep += 360.0;
    // From 0 to 90 degrees the sweep is 90; from 90 to 0 it is -90 and becomes 270. After both
    // loops it lies above 0 and at most 360.
    while (sweep > 360.0)
        sweep -= 360.0;
    QPainterPath path;
    path.arcMoveTo(box, a0);
    if (function == MetafileRecord::Pie) {
        // The first path serves only to find where the arc begins. The pie then starts again from
        // the centre with a line to that point, and closing it later adds the second radius.
        const QPointF first = path.currentPosition();
        path = QPainterPath(c);
        path.lineTo(first);
    }
    path.arcTo(box, a0, sweep);
    if (function != MetafileRecord::Arc) path.closeSubpath();
    // An arc is an open line and is not filled; chords and pies are closed and filled.
    DrawShape(path, function != MetafileRecord::Arc);
}

// ---- text ------------------------------------------------------------------

QFont CMetafilePlayer::CurrentFont(double& rotation) const
{
    const MetafileFont& f = m_state.font;
    const QTransform toDevice = LogicalToTarget() * m_base;
    const double yScale = std::abs(toDevice.m22());
    QFont font(f.faceName.isEmpty() ? QStringLiteral("DejaVu Sans") : f.faceName);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    // A weight of 0 stands for the normal weight, 400. Other values are held to the range 1 to
    // 1000 that Qt accepts.
    font.setWeight(QFont::Weight(std::clamp(f.weight == 0 ? 400 : f.weight, 1, 1000)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    // Height 0 is the default size; a positive height is the cell (ascent and
    // descent), a negative one the character height alone.
    constexpr double kDefaultHeight = 12.0;
    double pixels = f.height == 0 ? kDefaultHeight : std::abs(f.height) * yScale;
    if (f.height > 0) {
        // The ratio of cell to character height depends on the typeface, so it is measured at 100
        // pixels. If ascent and descent add up to 120 there, a cell of 24 pixels needs a font of
        // 20.
        font.setPixelSize(100);
        const QFontMetricsF m(font);
        pixels = pixels * 100.0 / std::max(1.0, m.ascent() + m.descent());
    }
    font.setPixelSize(std::clamp(int(std::lround(pixels)), 1, 4096));
    if (f.width != 0) {
        // The average width is measured once the pixel size is final, and the stretch is the
        // percentage that reaches the wanted width: 10 wanted against an average of 8 gives 125.
        // Width 0 keeps the face's own proportions.
        const double wanted = std::abs(f.width) * std::abs(toDevice.m11());
        const double average = QFontMetricsF(font).averageCharWidth();
        if (average > 0) font.setStretch(std::clamp(int(std::lround(wanted * 100.0 / average)), 1, 4000));
    }
    // Escapement is in tenths of a degree, so 900 becomes 90.
    rotation = f.escapement / 10.0;
    return font;
}

void CMetafilePlayer::DrawTextRecord(int function, CMetafileRecordReader& r)
{
    if (function == MetafileRecord::TextOut) {
        const int count = r.Short();
        // A negative count is refused before it is turned into an unsigned size, where it would
        // become huge.
        if (!r.Ok() || count < 0) return;
        const QByteArrayView text = r.Bytes(std::size_t(count));
        // An odd-length string is followed by one padding byte, which has to be passed over to
        // reach the point.
        r.Skip(std::size_t(count & 1));
        const QPoint p = ReadPointYX(r);
        if (r.Ok()) DrawText(p, text, {}, 0, std::nullopt);
        return;
    }
    const QPoint p = ReadPointYX(r);
    const int count = r.Short();
    const int options = r.Word();
    std::optional<QRectF> box;
    if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
        // This box is stored left, top, right, bottom, the reverse of what ReadRectBRTL expects,
        // and it is present only when one of the two option bits is set.
        const int left = r.Short(), top = r.Short(), right = r.Short(), bottom = r.Short();
        box = LogicalRectF(left, top, right, bottom);
    }
    if (!r.Ok() || count < 0) return;
    const QByteArrayView text = r.Bytes(std::size_t(count));
    if (!r.Ok()) return;
    // The string is padded to a word; the character advances may follow.
    r.Skip(std::size_t(count & 1));
    std::vector<int> dx;
    // Advances count only if there is one for each byte of the string. Otherwise dx stays empty
    // and the text is still drawn, spaced by the font.
    if (r.Ok() && r.Remaining() >= std::size_t(count) * 2) {
        dx.resize(std::size_t(count));
        for (int& d : dx)
            d = r.Short();
    }
    DrawText(p, text, dx, options, box);
}

// Places one line of text by its alignment, then draws the optional box, the background and the
// characters in that order. An empty dx means the font sets the spacing; otherwise it must hold an
// advance for each character of the decoded string.
void CMetafilePlayer::DrawText(QPoint reference, QByteArrayView ansi, const std::vector<int>& dx, int options,
                               const std::optional<QRectF>& box)
{
    const QTransform toTarget = LogicalToTarget();
    const QString text = Windows1252::Decode(ansi.data(), ansi.size());
    double rotation = 0;
    const QFont font = CurrentFont(rotation);
    const QFontMetricsF metrics(font);

    const bool updateCp = m_state.textAlign & TA_UPDATECP;
    // With TA_UPDATECP the text starts at the current position and the record's own point is
    // ignored.
    const QPoint origin = updateCp ? m_state.position : reference;
    std::vector<double> offsets; // each character's start along the line, device pixels
    double width = 0;
    const double xScale = std::abs(toTarget.m11() * m_base.m11());
    for (qsizetype i = 0; i < text.size(); ++i) {
        offsets.push_back(width);
        width += dx.empty() ? metrics.horizontalAdvance(text.at(i)) : dx[std::size_t(i)] * xScale;
    }
    // Text without advances is drawn in one call below, so its width is measured as a whole, which
    // takes in any kerning that a sum over single characters would miss.
    if (dx.empty()) width = metrics.horizontalAdvance(text);

    double x = 0;
    switch (m_state.textAlign & TA_HORIZONTAL_MASK) {
    case TA_RIGHT:
        x = -width;
        break;
    case TA_CENTER:
        x = -width / 2;
        break;
    default:
        break;
    }
    // The baseline's offset from the reference point, with y downwards. By default the point marks
    // the top of the text, so the baseline lies one ascent below it; for TA_BOTTOM it lies one
    // descent above.
    double baseline = metrics.ascent();
    switch (m_state.textAlign & TA_VERTICAL_MASK) {
    case TA_BOTTOM:
        baseline = -metrics.descent();
        break;
    case TA_BASELINE:
        baseline = 0;
        break;
    default:
        break;
    }
    if (updateCp && (m_state.textAlign & TA_HORIZONTAL_MASK) == 0) {
        // Turns the width back into logical units: 40 at a scale of 0.2 moves the position by 200,
        // so the next string follows on. The lower bound avoids a division by zero.
        const double advance = std::round(width / std::max(1e-9, std::abs(toTarget.m11())));
        m_state.position.rx() = SaturatedInt(m_state.position.x() + advance);
    }

    if (!SpendOn(QRectF(toTarget.map(QPointF(origin)), QSizeF(width, metrics.height())),
                 4 * kRecordWork * (1 + text.size())))
        return;
    m_painter.setWorldTransform(m_base);
    // Text is painted over the picture directly; the raster mode set for pens and brushes does not
    // apply to it.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (box) {
        const QRectF rect = toTarget.mapRect(*box);
        if (options & ETO_OPAQUE) m_painter.fillRect(rect, ColorOf(m_state.bkColor));
        // Box and clip are set before the painter is moved and turned, so they stay upright when
        // the text is rotated.
        if (options & ETO_CLIPPED) m_painter.setClipRect(rect, Qt::IntersectClip);
    }
    const QPointF at = toTarget.map(QPointF(origin));
    m_painter.translate(at);
    // Escapement turns anticlockwise while QPainter's positive angles turn clockwise on a y-down
    // surface, hence the minus. The move comes first, so the text turns about its reference point.
    m_painter.rotate(-rotation);
    if (m_state.bkMode == OPAQUE) {
        m_painter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()),
                           ColorOf(m_state.bkColor));
    }
    m_painter.setFont(font);
    m_painter.setPen(ColorOf(m_state.textColor));
    if (dx.empty()) {
        m_painter.drawText(QPointF(x, baseline), text);
    } else {
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_painter.drawText(QPointF(x + offsets[std::size_t(i)], baseline), QString(text.at(i)));
        }
    }
    // The box narrowed the painter's clip but not m_state.clip; applying the latter again undoes
    // this for the records that follow.
    if (box && (options & ETO_CLIPPED)) ApplyClip();
}

// ---- bitmaps ---------------------------------------------------------------

void CMetafilePlayer::DispatchBitmap(int function, CMetafileRecordReader& r)
{
    switch (function) {
    case MetafileRecord::PatBlt: {
        const std::uint32_t rop = r.DWord();
        const int h = r.Short(), w = r.Short();
        const QPoint p = ReadPointYX(r);
        if (r.Ok()) FillWithRop(QRect(p, QSize(w, h)), rop);
        return;
    }
    case MetafileRecord::StretchDib: {
        const std::uint32_t rop = r.DWord();
        const int colorUse = r.Word();
        const int srcH = r.Short(), srcW = r.Short(), ySrc = r.Short(), xSrc = r.Short();
        const int destH = r.Short(), destW = r.Short();
        const QPoint dest = ReadPointYX(r);
        if (!r.Ok()) return;
        // Operations without a source need no picture, so this test comes before the costly
        // decoding.
        if (IsSourceless(rop)) return FillWithRop(QRect(dest, QSize(destW, destH)), rop);
        Blit(MetafileDib::Decode(r.Rest(), colorUse), QRect(xSrc, ySrc, srcW, srcH), true,
             QRect(dest, QSize(destW, destH)), rop);
        return;
    }
    case MetafileRecord::SetDIBitsToDevice: {
        const int colorUse = r.Word();
        r.Word(); // scan count
        r.Word(); // first scan
        const int ySrc = r.Short(), xSrc = r.Short(), h = r.Short(), w = r.Short();
        const QPoint dest = ReadPointYX(r);
        if (!r.Ok()) return;
        Blit(MetafileDib::Decode(r.Rest(), colorUse), QRect(xSrc, ySrc, w, h), true, QRect(dest, QSize(w, h)),
             SRCCOPY);
        return;
    }
    case MetafileRecord::DibStretchBlt:
    case MetafileRecord::DibBitBlt: {
        // Without a bitmap the record has a reserved word in its place and
        // exactly as many words as the function number's high byte says.
        const bool stretch = function == MetafileRecord::DibStretchBlt;
        // Must be taken before the first read, because each read shortens what remains.
        const bool hasBitmap = r.Remaining() != std::size_t(function >> 8) * 2;
        const std::uint32_t rop = r.DWord();
        int srcH = 0, srcW = 0;
        if (stretch) {
            srcH = r.Short();
            srcW = r.Short();
        }
        const int ySrc = r.Short(), xSrc = r.Short();
        if (!hasBitmap) r.Word();
        const int destH = r.Short(), destW = r.Short();
        const QPoint dest = ReadPointYX(r);
        if (!r.Ok()) return;
        if (!stretch) {
            // The plain form stores one size, which serves for source and destination alike.
            srcW = destW;
            srcH = destH;
        }
        const QRect destRect(dest, QSize(destW, destH));
        // Without a bitmap, an operation that would need one reaches FillWithRop's default case
        // and draws nothing.
        if (!hasBitmap || IsSourceless(rop)) return FillWithRop(destRect, rop);
        Blit(MetafileDib::Decode(r.Rest(), DIB_RGB_COLORS), QRect(xSrc, ySrc, srcW, srcH), false, destRect,
             rop);
        return;
    }
    default:
        return;
    }
}

// Copies part of a picture to a logical rectangle, with mirroring, scaling and clipping worked out
// here instead of by the painter. The source may reach outside the picture and either size may be
// negative. With sourceBottomUp, the source's y counts from the picture's bottom row.
void CMetafilePlayer::Blit(const QImage& image, QRect source, bool sourceBottomUp, QRect dest,
                           std::uint32_t rop)
{
    if (image.isNull() || source.width() == 0 || source.height() == 0) return;
    // The whole source rectangle, top row first; the part of it inside the picture.
    QRectF whole = QRectF(source).normalized();
    // In a picture 100 rows high, a source at y 10 with height 20 ends at 30 and so begins at row
    // 70 from the top.
    if (sourceBottomUp) whole.moveTop(image.height() - whole.bottom());
    const QRectF inside = whole.intersected(QRectF(image.rect()));
    if (inside.isEmpty()) return;

    const QTransform toTarget = LogicalToTarget();
    const QPointF p0 = toTarget.map(QPointF(dest.topLeft()));
    // The far corner is computed from the size, since QRect's right and bottom are one less than
    // position plus size.
    const QPointF p1 = toTarget.map(QPointF(dest.x() + dest.width(), dest.y() + dest.height()));
    const QRectF destRect = QRectF(p0, p1).normalized();
    if (destRect.isEmpty()) return;
    // Mirrored where the source and destination extents differ in sign.
    const bool flipX = (p1.x() < p0.x()) != (source.width() < 0);
    // Two reversals cancel each other: a source and a destination that both run backwards give an
    // unmirrored picture.
    const bool flipY = (p1.y() < p0.y()) != (source.height() < 0);

    // Where the part inside the picture lands, limited to what can be seen.
    auto span = [](double a, double b, bool flip) {
        return flip ? std::pair(1 - b, 1 - a) : std::pair(a, b);
    };
    // Gives the covered part as fractions of the whole source. If only the left half lies inside
    // the picture, the span is 0 to 0.5, or 0.5 to 1 when mirrored, and the rest of the
    // destination is left as it was.
    const auto [u0, u1] = span((inside.left() - whole.left()) / whole.width(),
                               (inside.right() - whole.left()) / whole.width(), flipX);
    const auto [v0, v1] = span((inside.top() - whole.top()) / whole.height(),
                               (inside.bottom() - whole.top()) / whole.height(), flipY);
    const QRectF landed(destRect.left() + u0 * destRect.width(), destRect.top() + v0 * destRect.height(),
                        (u1 - u0) * destRect.width(), (v1 - v0) * destRect.height());
    const QRect visible = landed.toAlignedRect() & m_state.clip.boundingRect();
    const double scale = DeviceScale();
    // The cost is a sixteenth of the visible area in device pixels, so 1600 by 1000 at scale 1
    // costs 100000. It is paid before the sampled image is allocated.
    if (visible.isEmpty() || !Spend(qint64(visible.width() * scale * visible.height() * scale / 16))) return;

    // Nearest-neighbour sampling at the centres of the visible pixels, so the
    // painter only ever copies a picture of the visible size.
    std::vector<int> columns(std::size_t(visible.width()));
    // The column for each x is worked out once and reused for every row. Shrinking 8 source
    // columns to 4 pixels puts the centres at 0.125, 0.375, 0.625 and 0.875, which picks columns
    // 1, 3, 5 and 7.
    for (int x = 0; x < visible.width(); ++x) {
        double u = (visible.left() + x + 0.5 - destRect.left()) / destRect.width();
        if (flipX) u = 1 - u;
        columns[std::size_t(x)] =
            int(std::clamp(std::floor(whole.left() + u * whole.width()), inside.left(), inside.right() - 1));
    }
    // One known format with 32 bits a pixel lets the loop below copy whole QRgb values.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QImage sampled(visible.size(), QImage::Format_RGB32);
    if (sampled.isNull()) return;
    for (int y = 0; y < visible.height(); ++y) {
        double v = (visible.top() + y + 0.5 - destRect.top()) / destRect.height();
        if (flipY) v = 1 - v;
        // Aligning the visible area to whole units can put a pixel's centre just outside the
        // picture's part, so rows, like columns, are clamped to stay within the image.
        const int row =
            int(std::clamp(std::floor(whole.top() + v * whole.height()), inside.top(), inside.bottom() - 1));
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(sampled.scanLine(y));
        for (int x = 0; x < visible.width(); ++x)
            out[x] = in[columns[std::size_t(x)]];
    }
    // The visible rectangle is in target coordinates, so the sampled image is drawn under m_base
    // alone.
    m_painter.setWorldTransform(m_base);
    m_painter.setCompositionMode(SourceRopMode(rop));
    m_painter.drawImage(visible.topLeft(), sampled);
}

// Fills a logical rectangle for operations that use at most the brush and the destination. Others
// return without drawing.
void CMetafilePlayer::FillWithRop(QRect dest, std::uint32_t rop)
{
    // Sets the transform that the rectangle and BrushOf both depend on. The composition mode it
    // also sets comes from rop2, so each case below replaces it with its own.
    PreparePainter();
    const QRectF rect = QRectF(dest).normalized();
    if (!SpendOn(LogicalToTarget().mapRect(rect))) return;
    switch (rop) {
    case BLACKNESS:
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_painter.fillRect(rect, Qt::black);
        return;
    case WHITENESS:
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_painter.fillRect(rect, Qt::white);
        return;
    case DSTINVERT:
        m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        // The colour has no influence, because this mode inverts the destination and ignores the
        // source.
        m_painter.fillRect(rect, Qt::black);
        return;
    case PATINVERT:
        m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case PATCOPY:
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    default:
        return;
    }
    m_painter.fillRect(rect, BrushOf(m_state.brush));
}
