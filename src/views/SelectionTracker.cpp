/*
 * Finds which handle or body of a selected element a point hits, draws the handles, and runs a
 * drag that moves the selection or resizes one element. BeginTrack picks the mode, TrackTo updates
 * only the tracker's own offset or rectangle, DrawTrackerRects shows that as a dotted outline, and
 * EndTrack writes it to the elements through a CCardEdit. The elements therefore keep their old
 * geometry during the drag. Hit tests and drags work in canvas coordinates; only drawing maps to
 * device pixels.
 */
#include "views/SelectionTracker.h"

#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/CardElement.h"
#include "views/CanvasHitTest.h"
#include "views/CanvasMapping.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>
#include <cstdlib>

namespace {

// Where a handle sits across its rectangle: 0 the low edge, 1 the middle,
// 2 the high edge.
struct HandlePlace {
    int across;
    int down;
};
// Indexed by the hit code: the corners clockwise from the top left, then the top, right, bottom
// and left edges. The order must match the codes from hitTopLeft to hitLeft.
constexpr HandlePlace kHandlePlaces[8] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};

// Outer handles overlap the rectangle's span by one pixel. With a size of 5 and edges 100 and 200,
// outerLow is 96 and outerHigh 204, so the handles start at 96, 96 + 103 / 2 = 147 and 204 - 5 =
// 199.
int HandleStart(int low, int high, int place)
{
    const int size = CSelectionTracker::HANDLE_SIZE;
    const int outerLow = low - (size - 1);
    const int outerHigh = high + (size - 1);
    switch (place) {
    case 0:
        return outerLow;
    case 1:
        return outerLow + (outerHigh - outerLow - size) / 2;
    default:
        return outerHigh - size;
    }
}

} // namespace

std::vector<CCardElement*> CSelectionTracker::Selected() const
{
    const CCardElementRefList& selection = m_doc.Selection();
    return {selection.rbegin(), selection.rend()};
}

CRect CSelectionTracker::NormalizedRectOf(const CCardElement* e)
{
    CRect r;
    e->GetRect(&r);
    r.NormalizeRect();
    return r;
}

CRect CSelectionTracker::HandleRect(const CRect& rect, int handle)
{
    const HandlePlace place = kHandlePlaces[handle];
    const int left = HandleStart(rect.left, rect.right, place.across);
    const int top = HandleStart(rect.top, rect.bottom, place.down);
    return CRect(left, top, left + HANDLE_SIZE, top + HANDLE_SIZE);
}

// An edge handle is left out when its side is too short to show it clear of the corner handles;
// with a size of 5 the side must be longer than 19. Corners are always there.
bool CSelectionTracker::HasHandle(const CRect& rect, int handle)
{
    const int room = 3 * HANDLE_SIZE + 4;
    if (handle == hitTop || handle == hitBottom) return std::abs(rect.Width()) > room;
    if (handle == hitLeft || handle == hitRight) return std::abs(rect.Height()) > room;
    return true;
}

int CSelectionTracker::HitTestRect(const CRect& rect, CPoint point)
{
    CRect outer = rect;
    outer.NormalizeRect();
    outer.InflateRect(HANDLE_SIZE - 1, HANDLE_SIZE - 1);
    if (!outer.PtInRect(point)) return hitNothing;
    // Handles go before the body because they overlap its border, and corners go before edges by
    // the order of the codes.
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
        if (HasHandle(rect, handle) && HandleRect(rect, handle).PtInRect(point)) return handle;
    }
    return CCanvasHitTest::HitRect(rect).PtInRect(point) ? hitMiddle : hitNothing;
}

Qt::CursorShape CSelectionTracker::CursorForHit(int hit)
{
    switch (hit) {
    case hitTopLeft:
    case hitBottomRight:
        return Qt::SizeFDiagCursor;
    case hitTopRight:
    case hitBottomLeft:
        return Qt::SizeBDiagCursor;
    case hitTop:
    case hitBottom:
        return Qt::SizeVerCursor;
    case hitRight:
    case hitLeft:
        return Qt::SizeHorCursor;
    default:
        return Qt::SizeAllCursor;
    }
}

int CSelectionTracker::HitTest(CPoint point)
{
    for (CCardElement* e : Selected()) {
        const int hit = HitTestRect(NormalizedRectOf(e), point);
        if (hit != hitNothing) {
            m_pHitElement = e;
            return hit;
        }
    }
    return hitNothing;
}

// Searches like HitTest but leaves m_pHitElement alone, so that hovering cannot swap the element a
// resize is working on.
std::optional<Qt::CursorShape> CSelectionTracker::CursorAt(CPoint point) const
{
    for (const CCardElement* e : Selected()) {
        const int hit = HitTestRect(NormalizedRectOf(e), point);
        if (hit != hitNothing) return CursorForHit(hit);
    }
    return std::nullopt;
}

void CSelectionTracker::DrawSelection(QPainter& painter, const CCanvasMapping& mapping) const
{
    painter.save();
    // LogicalToDevice already yields device pixels, so the painter's own transform must not be
    // applied on top.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const CCardElement* e : Selected()) {
        const CRect rect = NormalizedRectOf(e);
        const CRect pixels = mapping.LogicalToDevice(rect);
        const QColor colour = e->m_bLocked ? QColor(255, 0, 0) : QColor(0, 0, 0);
        // The handles that hit are the ones shown.
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
            // The test takes the canvas rectangle, not the pixels, as HitTestRect does; with
            // pixels the set shown would change with the zoom.
            if (HasHandle(rect, handle)) painter.fillRect(HandleRect(pixels, handle).ToQRect(), colour);
        }
    }
    painter.restore();
}

void CSelectionTracker::DrawTrackerRects(QPainter& painter, const CCanvasMapping& mapping) const
{
    if (m_mode == Mode::None || (m_mode == Mode::Move && !m_bMoved)) return;
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(QColor(0, 0, 0), 0, Qt::DotLine);
    painter.setPen(pen);
    auto outline = [&](CRect canvasRect) {
        const CRect r = mapping.LogicalToDevice(canvasRect);
        painter.drawRect(r.left, r.top, std::max(r.Width() - 1, 0), std::max(r.Height() - 1, 0));
    };
    if (m_mode == Mode::Resize) {
        CRect r = m_rect;
        r.NormalizeRect();
        outline(r);
    } else {
        for (const CCardElement* e : Selected()) {
            CRect r = NormalizedRectOf(e);
            r.OffsetRect(m_ptDelta);
            outline(r);
        }
    }
    painter.restore();
}

bool CSelectionTracker::BeginTrack(CPoint point)
{
    if (m_doc.Selection().empty()) return false;
    const int hit = HitTest(point);
    if (hit == hitNothing) return false;
    m_ptStart = point;
    m_ptDelta = {};
    m_bMoved = false;
    m_nHandle = hit;
    if (hit == hitMiddle) {
        m_mode = Mode::Move;
        return true;
    }
    // A handle belongs to one element, so the rest of the selection is dropped; a body hit keeps
    // it all for the move.
    m_doc.SelectOnly(m_pHitElement);
    m_rect = NormalizedRectOf(m_pHitElement);
    m_saved = m_rect;
    m_mode = Mode::Resize;
    return true;
}

bool CSelectionTracker::TrackTo(CPoint point)
{
    if (m_mode == Mode::Move) {
        const CPoint delta{point.x - m_ptStart.x, point.y - m_ptStart.y};
        if (delta == m_ptDelta) return false;
        m_ptDelta = delta;
        m_bMoved = true;
        return true;
    }
    if (m_mode == Mode::Resize) {
        const CRect before = m_rect;
        ResizeEdgesTo(point);
        if (m_rect == before) return false;
        m_bMoved = true;
        return true;
    }
    return false;
}

// Puts the grabbed edges at the pointer and holds them MIN_SIZE from the opposite edge, so the
// rectangle cannot turn inside out. A corner handle moves two edges, an edge handle one.
void CSelectionTracker::ResizeEdgesTo(CPoint point)
{
    const bool movesLeft = m_nHandle == hitTopLeft || m_nHandle == hitBottomLeft || m_nHandle == hitLeft;
    const bool movesRight = m_nHandle == hitTopRight || m_nHandle == hitBottomRight || m_nHandle == hitRight;
    const bool movesTop = m_nHandle == hitTopLeft || m_nHandle == hitTopRight || m_nHandle == hitTop;
    const bool movesBottom =
        m_nHandle == hitBottomLeft || m_nHandle == hitBottomRight || m_nHandle == hitBottom;
    if (movesLeft) m_rect.left = std::min(point.x, m_rect.right - MIN_SIZE);
    if (movesRight) m_rect.right = std::max(point.x, m_rect.left + MIN_SIZE);
    if (movesTop) m_rect.top = std::min(point.y, m_rect.bottom - MIN_SIZE);
    if (movesBottom) m_rect.bottom = std::max(point.y, m_rect.top + MIN_SIZE);
}

bool CSelectionTracker::EndTrack(CPoint point)
{
    if (m_mode == Mode::Move) {
        TrackTo(point);
        return CommitMove();
    }
    if (m_mode != Mode::Resize) return false;
    // A handle reaches up to HANDLE_SIZE - 1 outside its edge, so without this check a plain click
    // would pull the edge to the pointer and resize the element.
    if (m_bMoved) ResizeEdgesTo(point);
    EndTracking();
    const bool changed = m_rect != m_saved;
    CCardEdit edit(m_doc, CCardEdit::Undo::Snapshot,
                   changed ? CCardEdit::Modified::Mark : CCardEdit::Modified::Keep);
    if (changed && m_pHitElement != nullptr && !m_pHitElement->m_bLocked) {
        edit.Changed(m_pHitElement, CCardEdit::Geometry);
        m_pHitElement->ResizeTo(m_rect);
    }
    return changed;
}

// A move is committed at its last offset, not taken back; a resize is dropped, and since the
// element has not been touched yet, restoring m_rect is enough.
bool CSelectionTracker::CancelTrack()
{
    if (m_mode == Mode::Move) return CommitMove();
    m_rect = m_saved;
    EndTracking();
    return false;
}

bool CSelectionTracker::CommitMove()
{
    // EndTracking must leave m_bMoved and m_ptDelta alone, as both are read after it.
    EndTracking();
    if (!m_bMoved) return false;
    CCardEdit edit(m_doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
    for (CCardElement* e : Selected()) {
        if (e->m_bLocked) continue;
        edit.Changed(e, CCardEdit::Geometry);
        // The rectangle is used as GetRect gives it, not normalized, so a flipped one keeps its
        // orientation when moved.
        CRect r;
        e->GetRect(&r);
        r.OffsetRect(m_ptDelta);
        e->MoveTo(r);
    }
    m_ptDelta = {};
    return true;
}
