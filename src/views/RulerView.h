#pragma once

#include "platform/core/Point.h"

#include "platform/ui/View.h"

#include <vector>

class CCanvasEnvironment;

// A ruler beside the canvas: ticks every quarter inch of the card, a long
// tick every inch, counted from the card's corner and placed through the
// canvas's own mapping, so that a tick stands where the content it names is
// drawn. A marker bar follows the pointer over the canvas.
class CRulerView : public CView {
    Q_OBJECT
public:
    // Tick spacing in card units, minor steps per long tick, and the divisor
    // of the ruler's thickness where a short tick begins.
    static constexpr int TICK_SPACING = 25;
    static constexpr int TICKS_PER_LONG = 4;
    static constexpr int SHORT_TICK_DIVISOR = 2;
    static constexpr int THICKNESS = 20;

    struct STick {
        int pixel;     // along the ruler
        int cardUnits; // distance from the card corner, 1/100 inch
        bool major;
    };

    CRulerView(CDocument& document, bool horizontal, QWidget* parent = nullptr);
    ~CRulerView() override;

    // The canvas the ruler follows (not owned); null draws no ticks.
    void SetCanvas(CCanvasEnvironment* canvas)
    {
        m_pCanvas = canvas;
        update();
    }
    void SetScale(bool horizontal, float zoom);
    // Moves the marker to a pointer position in canvas-surface pixels; with
    // forget the marker just drawn stays until the ruler is next rescaled.
    void MarkPosition(int x, int y, bool horizontal, bool forget);

    bool IsHorizontal() const { return m_bHorizontal; }
    float Zoom() const { return m_fZoom; }
    // The ticks over the ruler's length with the canvas as it is now.
    std::vector<STick> Ticks() const;
    // The marker bars drawn now, in ruler pixels along the axis.
    std::vector<int> MarkerPixels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnDraw(QPainter& painter);
    Qt::Orientation Axis() const;
    // The ruler pixel of canvas-surface pixel 0 along the axis.
    int SurfaceOffset() const;
    int Length() const;
    void DrawMarker(QPainter& painter, int pixel) const;

    CPoint m_ptMarker{-1, -1};
    std::vector<int> m_leftMarkers; // markers left behind by a release, in ruler pixels
    bool m_bHorizontal;
    float m_fZoom = 1.0f;
    CCanvasEnvironment* m_pCanvas = nullptr;
};
