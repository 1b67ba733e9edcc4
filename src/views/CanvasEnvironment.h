#pragma once

#include <QtCore/Qt>

class QWidget;

// What the panes around the canvas (rulers, page navigation) see of the
// canvas view: its device mapping along each axis and the panel switch. The
// canvas view implements it; the panes never reach further into the canvas
// than this.
class CCanvasEnvironment {
public:
    virtual ~CCanvasEnvironment() = default;

    // The widget whose pixels the mapping below is in.
    virtual QWidget* CanvasSurface() = 0;
    // The surface pixel at which the canvas coordinate (1/100 inch, card
    // corner at 50) lies along axis, with the zoom and scroll position
    // applied exactly as the canvas draws; and back, truncating toward the
    // lower coordinate.
    virtual int CanvasToPixel(Qt::Orientation axis, int canvasUnits) const = 0;
    virtual int PixelToCanvas(Qt::Orientation axis, int pixel) const = 0;

    // Makes panel (1-4) the one being edited.
    virtual void SetCurrentPanel(int panel) = 0;
    // Gives the canvas the focus as the card window's active view.
    virtual void ActivateCanvas() = 0;
};
