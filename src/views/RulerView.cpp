/*
 * Draws ticks and pointer markers along one axis of a canvas. Tick places are worked out anew at
 * each paint from the canvas's mapping, while markers are kept in ruler pixels until SetScale
 * drops them. Both are shifted by SurfaceOffset, since the ruler and the canvas surface have their
 * own pixel origins.
 */
#include "views/RulerView.h"

#include "views/CanvasEnvironment.h"

#include <QtGui/QPainter>

#include <climits>

namespace {

// The canvas coordinate of card unit 0 on both axes: added before mapping to pixels and subtracted
// after mapping back.
constexpr int kCardCorner = 50;
const QColor kMarkerColor(255, 110, 255);

// Largest multiple of step not above value.
int FloorToMultiple(int value, int step)
{
    // Division truncates towards zero, so negative values need one step more: -30 with step 25
    // gives q = -1, then -2, and the result -50.
    const int q = value / step;
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

} // namespace

CRulerView::CRulerView(CDocument& document, bool horizontal, QWidget* parent)
    : CView(document, parent), m_bHorizontal(horizontal)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (horizontal)
        setFixedHeight(THICKNESS);
    else
        setFixedWidth(THICKNESS);
}

CRulerView::~CRulerView() = default;

void CRulerView::SetScale(bool horizontal, float zoom)
{
    m_bHorizontal = horizontal;
    m_fZoom = zoom;
    // Markers are stored as pixels, which would no longer fit the card after a change of scale.
    m_leftMarkers.clear();
    m_ptMarker = {-1, -1};
    update();
}

Qt::Orientation CRulerView::Axis() const
{
    return m_bHorizontal ? Qt::Horizontal : Qt::Vertical;
}

int CRulerView::Length() const
{
    return m_bHorizontal ? width() : height();
}

int CRulerView::SurfaceOffset() const
{
    QWidget* surface = m_pCanvas ? m_pCanvas->CanvasSurface() : nullptr;
    if (!surface || surface->window() != window()) return 0;
    const QPoint offset = surface->mapTo(window(), QPoint()) - mapTo(window(), QPoint());
    return m_bHorizontal ? offset.x() : offset.y();
}

std::vector<CRulerView::STick> CRulerView::Ticks() const
{
    std::vector<STick> ticks;
    if (!m_pCanvas) return ticks;
    const int offset = SurfaceOffset();
    const int length = Length();
    // Ruler pixel 0 is surface pixel -offset. Rounding down may put the first tick before the
    // ruler; the loop still passes it but stores only pixels from 0 up.
    const int firstUnits = m_pCanvas->PixelToCanvas(Axis(), -offset) - kCardCorner;
    int previous = INT_MIN;
    for (int units = FloorToMultiple(firstUnits, TICK_SPACING);; units += TICK_SPACING) {
        const int pixel = m_pCanvas->CanvasToPixel(Axis(), units + kCardCorner) + offset;
        // A mapping that does not advance would never reach the end.
        if (pixel >= length || pixel <= previous) break;
        previous = pixel;
        if (pixel >= 0) ticks.push_back({pixel, units, units % (TICK_SPACING * TICKS_PER_LONG) == 0});
    }
    return ticks;
}

std::vector<int> CRulerView::MarkerPixels() const
{
    std::vector<int> pixels = m_leftMarkers;
    if (m_ptMarker.x != -1) pixels.push_back(m_bHorizontal ? m_ptMarker.x : m_ptMarker.y);
    return pixels;
}

void CRulerView::MarkPosition(int x, int y, bool horizontal, bool forget)
{
    m_bHorizontal = horizontal;
    const int offset = SurfaceOffset();
    m_ptMarker = m_bHorizontal ? CPoint(x + offset, y) : CPoint(x, y + offset);
    // The bar moves to the kept list, and x = -1 marks the pointer marker as absent, on a vertical
    // ruler too.
    if (forget) {
        m_leftMarkers.push_back(m_bHorizontal ? m_ptMarker.x : m_ptMarker.y);
        m_ptMarker.x = -1;
    }
    update();
}

void CRulerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

void CRulerView::OnDraw(QPainter& painter)
{
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(QPen(Qt::black, 0));
    const int shortFrom = THICKNESS / SHORT_TICK_DIVISOR;
    for (const STick& tick : Ticks()) {
        const int from = tick.major ? 0 : shortFrom;
        if (m_bHorizontal)
            painter.drawLine(tick.pixel, from, tick.pixel, THICKNESS);
        else
            painter.drawLine(from, tick.pixel, THICKNESS, tick.pixel);
    }
    for (int pixel : MarkerPixels())
        DrawMarker(painter, pixel);
}

void CRulerView::DrawMarker(QPainter& painter, int pixel) const
{
    // A bar two pixels thick across the ruler, inverting what it covers in the marker colour.
    const QRect bar = m_bHorizontal ? QRect(pixel - 1, 2, 2, 16) : QRect(2, pixel - 1, 16, 2);
    painter.save();
    // Exclusive or keeps ticks visible under the bar: over white the colour turns to (0, 145, 0),
    // over black it stays (255, 110, 255).
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(bar, kMarkerColor);
    painter.restore();
}
