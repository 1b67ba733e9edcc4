#pragma once

#include "document/CardElementList.h"
#include "platform/core/Point.h"
#include "platform/core/Rect.h"

#include <QtCore/Qt>

#include <optional>
#include <vector>

class CCanvasMapping;
class CCardDoc;
class CCardElement;
class QPainter;

// The handles of the document's selection and the two mouse drags over
// them: moving every selected element and resizing one. The selection itself
// is the document's; the tracker keeps only the state of a drag. Elements
// are tried in the order they were selected.
//
// Hit-testing, resizing and cursors work in canvas units, so the handle size
// is in canvas units there; handles are drawn in device pixels.
class CSelectionTracker {
public:
    static constexpr int HANDLE_SIZE = 5;
    // The smallest width and height a resize leaves.
    static constexpr int MIN_SIZE = 8;
    enum Hit : int {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    explicit CSelectionTracker(CCardDoc& doc) : m_doc(doc) {}

    // The selected elements, the one selected first first.
    std::vector<CCardElement*> Selected() const;
    // The element of the last hit test.
    CCardElement* HitElement() const { return m_pHitElement; }

    // Handle geometry around rect (any units): the eight handles lie just
    // outside it, each HANDLE_SIZE square.
    static CRect HandleRect(const CRect& rect, int handle);
    // Whether rect (canvas units) has the handle: the four corners always,
    // the middle of a side only when the rectangle is longer than three
    // handles and a gap along it (20 units or more).
    static bool HasHandle(const CRect& rect, int handle);
    // The handle or the body of rect under point, or hitNothing.
    static int HitTestRect(const CRect& rect, CPoint point);
    static Qt::CursorShape CursorForHit(int hit);

    // The first selected element (in selection order) whose handles or body
    // lie under the canvas point: its hit, the element becoming HitElement().
    int HitTest(CPoint point);
    // The sizing cursor over the selection at the canvas point, if any.
    std::optional<Qt::CursorShape> CursorAt(CPoint point) const;

    // Handles of every selected element, red for locked ones.
    void DrawSelection(QPainter& painter, const CCanvasMapping& mapping) const;
    // The outlines of a drag under way.
    void DrawTrackerRects(QPainter& painter, const CCanvasMapping& mapping) const;

    // Starts a drag at the canvas point when it hits the selection: the body
    // moves every selected element, a handle resizes that element alone
    // (which becomes the only selected one). False when nothing was hit.
    bool BeginTrack(CPoint point);
    bool IsTracking() const { return m_mode != Mode::None; }
    // The mouse moved to the canvas point; true when the outlines changed.
    bool TrackTo(CPoint point);
    // The button came up at point: a move that happened is applied to every
    // unlocked selected element; a resize takes an undo level and resizes
    // an unlocked element. Both are edits of the card, marked modified when
    // the drag changed something (the result).
    bool EndTrack(CPoint point);
    // Esc or the right button: a move keeps the position of the last mouse
    // movement and is applied; a resize is abandoned without an undo level.
    bool CancelTrack();
    // The rectangle a resize would give now, in canvas units.
    CRect TrackedRect() const { return m_rect; }

private:
    enum class Mode { None, Move, Resize };
    static CRect NormalizedRectOf(const CCardElement* e);
    void ResizeEdgesTo(CPoint point);
    bool CommitMove();
    void EndTracking() { m_mode = Mode::None; }

    CCardDoc& m_doc;
    CCardElement* m_pHitElement = nullptr;

    Mode m_mode = Mode::None;
    int m_nHandle = hitNothing;
    CPoint m_ptStart;
    CPoint m_ptDelta; // a move: the offset of the last mouse movement
    bool m_bMoved = false;
    CRect m_rect;  // a resize: the tracked rectangle
    CRect m_saved; // a resize: the rectangle before it
};
