#pragma once

#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/core/Size.h"

#include <QtGui/QTransform>

// The canvas's device mapping: the canvas (the card plus a margin of 50 on
// every side) is shown in trunc(card x zoom) pixels, less the scroll
// position. A canvas coordinate lands on the device pixel that covers it
// (the floor of the exact quotient); a pixel means the first canvas
// coordinate drawn at or after its left (top) edge (the ceiling), so at
// zooms that show a unit in at most a pixel every pixel maps back onto itself.
class CCanvasMapping {
public:
    CCanvasMapping() = default;
    // The mapping of a card of cardSize at zoom with the window's top-left
    // pixel at scroll (in pixels of the mapping).
    CCanvasMapping(CSize cardSize, float zoom, CPoint scroll = {});
    // The mapping of the page decorations: the canvas shown in card-size
    // pixels, the zoom being applied to the coordinates by the caller.
    static CCanvasMapping Decorations(CSize cardSize, CPoint scroll);

    CSize CanvasSize() const { return m_window; }
    // The pixel size of the whole canvas.
    CSize ViewportSize() const { return m_viewport; }
    CPoint Scroll() const { return m_scroll; }

    int ToPixelX(int x) const;
    int ToPixelY(int y) const;
    int ToCanvasX(int px) const;
    int ToCanvasY(int py) const;
    CPoint LogicalToDevice(CPoint p) const { return {ToPixelX(p.x), ToPixelY(p.y)}; }
    CPoint DeviceToLogical(CPoint p) const { return {ToCanvasX(p.x), ToCanvasY(p.y)}; }
    // Both corners mapped, then normalised.
    CRect LogicalToDevice(const CRect& r) const;
    CRect DeviceToLogical(const CRect& r) const;
    // A size in canvas units as pixels (without the scroll position).
    CSize LogicalToDevice(CSize s) const;

    // The painter transform from canvas units to device pixels.
    QTransform Transform() const;

private:
    CSize m_window;   // canvas units
    CSize m_viewport; // pixels
    CPoint m_scroll;  // pixels
};
