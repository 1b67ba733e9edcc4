// The canvas of a busy card: 500 elements of every kind on the front panel,
// two of them 3000 x 2000 pictures, in a 1200 x 900 window. Repainting the
// whole window at each zoom step, and one frame of a drag of the selection
// (the outlines over the scene picture). The window is painted as the window
// system has it painted: what the view asked to have repainted, into the
// window's backing store, scroll bars only where they changed.
#include "document/CardDoc.h"
#include "elements/ArrowElement.h"
#include "elements/EllipseElement.h"
#include "elements/FreehandLineElement.h"
#include "elements/HeartElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "views/CanvasView.h"

#include "DrawnPhoto.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<CCardElement>(CPoint, CPoint)>;

template <class T> Factory Make()
{
    return [](CPoint a, CPoint b) { return std::unique_ptr<CCardElement>(new T(a, b)); };
}

void FillBusyCard(CCardDoc& doc)
{
    const std::vector<Factory> kinds = {
        Make<CRectElement>(),  Make<CEllipseElement>(), Make<CStarElement>(), Make<CHeartElement>(),
        Make<CArrowElement>(), Make<CSunElement>(),     Make<CTextElement>(), Make<CFreehandLineElement>()};
    std::srand(11);
    const QImage photo = DrawnPhoto(3000, 2000);
    for (int i = 0; i < 500; ++i) {
        std::unique_ptr<CCardElement> e;
        if (i == 100 || i == 300) {
            e = std::make_unique<CPictureElement>(CPoint(60 + i / 5, 80 + i / 3), photo, 400, 300, false);
        } else {
            const int w = 20 + std::rand() % 60;
            const int h = 20 + std::rand() % 60;
            const CPoint corner(50 + std::rand() % (425 - w), 50 + std::rand() % (550 - h));
            e = kinds[std::size_t(i) % kinds.size()](corner, CPoint(corner.x + w, corner.y + h));
            if (auto* stroke = dynamic_cast<CFreehandLineElement*>(e.get())) {
                for (int k = 0; k < 30; ++k) {
                    const CPoint p(corner.x + k * w / 30, corner.y + (k * k) % h);
                    stroke->AddPoint(&p);
                }
            }
            e->m_nFillStyle = 1 + i % 37;
            e->m_nLineWidth = 1 + i % 2;
            e->m_bShadow = i % 4 == 0;
            e->m_nAngle = (i % 6 == 0) ? 30 : 0;
            e->m_strText = QStringLiteral("Happy birthday");
        }
        e->m_nPanel = 1;
        doc.m_elements.push_back(std::move(e));
    }
}

struct BusyCanvas {
    CCardDoc doc;
    std::unique_ptr<CCanvasView> view;

    // What the event loop does when the window is due for its next frame:
    // the areas asked for are painted and shown.
    void Paint()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(view.get(), &request);
    }

    // The mouse as the user moves it over the canvas.
    void Mouse(QEvent::Type type, CPoint pixel, Qt::MouseButtons buttons)
    {
        const QPointF at(pixel.x, pixel.y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &event);
    }

    BusyCanvas()
    {
        FillBusyCard(doc);
        view = std::make_unique<CCanvasView>(doc);
        view->resize(1200, 900);
        view->OnInitialUpdate();
        view->show();
        // The window is shown once the window system says so.
        QCoreApplication::processEvents();
    }
};

// Made at first use and destroyed in main before the application object:
// widgets must not outlive it.
std::unique_ptr<BusyCanvas> g_canvas;

BusyCanvas& Canvas()
{
    if (!g_canvas) g_canvas = std::make_unique<BusyCanvas>();
    return *g_canvas;
}

const float kZooms[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f};

void SetZoom(CCanvasView& view, float zoom)
{
    while (view.Zoom() > zoom)
        view.OnZoomOut();
    while (view.Zoom() < zoom)
        view.OnZoomIn();
}

// A full repaint: the scene drawn again and shown.
void BM_RepaintCanvas(benchmark::State& state)
{
    BusyCanvas& canvas = Canvas();
    CCanvasView& view = *canvas.view;
    SetZoom(view, kZooms[state.range(0)]);
    canvas.Paint();
    for (auto _ : state) {
        canvas.doc.UpdateAllViews(nullptr);
        canvas.Paint();
    }
    state.SetLabel(QStringLiteral("zoom %1%").arg(int(view.Zoom() * 100)).toStdString());
}
BENCHMARK(BM_RepaintCanvas)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// A zoom step: the scene drawn at a zoom it was not drawn at just before,
// nothing kept of it (the step from the zoom below, or from 25 % to 50 %).
void BM_ZoomStep(benchmark::State& state)
{
    BusyCanvas& canvas = Canvas();
    CCanvasView& view = *canvas.view;
    const int to = int(state.range(0));
    const float from = kZooms[to == 0 ? 1 : to - 1];
    view.ScrollTo({0, 0});
    for (auto _ : state) {
        state.PauseTiming();
        SetZoom(view, from);
        canvas.Paint();
        state.ResumeTiming();
        SetZoom(view, kZooms[to]);
        canvas.Paint();
    }
    state.SetLabel(QStringLiteral("zoom %1%").arg(int(view.Zoom() * 100)).toStdString());
}
BENCHMARK(BM_ZoomStep)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// A scroll step of 40 pixels down or back up: the scene picture moves and
// the uncovered strip is drawn.
void BM_ScrollCanvas(benchmark::State& state)
{
    BusyCanvas& canvas = Canvas();
    CCanvasView& view = *canvas.view;
    SetZoom(view, kZooms[state.range(0)]);
    view.ScrollTo({0, 40});
    if (view.ScrollPosition().y != 40) state.SkipWithError("the card fits the window: nothing to scroll");
    view.ScrollTo({0, 0});
    canvas.Paint();
    int step = 0;
    for (auto _ : state) {
        view.ScrollTo({0, (++step % 2) * 40});
        canvas.Paint();
    }
    state.SetLabel(QStringLiteral("zoom %1%").arg(int(view.Zoom() * 100)).toStdString());
}
BENCHMARK(BM_ScrollCanvas)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);

// Nudging one selected element: the scene is drawn again where it was and is.
void BM_NudgeElement(benchmark::State& state)
{
    BusyCanvas& canvas = Canvas();
    CCanvasView& view = *canvas.view;
    SetZoom(view, kZooms[state.range(0)]);
    view.ScrollTo({0, 0});
    canvas.doc.SelectOnly(std::next(canvas.doc.m_elements.begin(), 250)->get());
    canvas.Paint();
    int step = 0;
    for (auto _ : state) {
        view.NudgeSelection(++step % 2 != 0 ? Qt::Key_Right : Qt::Key_Left, false);
        canvas.Paint();
    }
    state.SetLabel(QStringLiteral("zoom %1%").arg(int(view.Zoom() * 100)).toStdString());
}
BENCHMARK(BM_NudgeElement)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// One frame of dragging 20 selected elements: the outlines move over the
// scene picture.
void BM_DragSelection(benchmark::State& state)
{
    BusyCanvas& canvas = Canvas();
    CCanvasView& view = *canvas.view;
    SetZoom(view, kZooms[state.range(0)]);
    canvas.doc.ClearSelection();
    int n = 0;
    for (const auto& e : canvas.doc.m_elements) {
        if (n++ % 25 == 0) canvas.doc.AddToSelection(e.get());
    }
    view.ScrollTo({0, 0});
    CRect first;
    view.Tracker().Selected().front()->GetRect(&first);
    const CPoint start = view.LogicalToDevice(first.CenterPoint());
    canvas.Paint();
    canvas.Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    if (!view.Tracker().IsTracking()) state.SkipWithError("nothing to drag");
    canvas.Paint();
    int step = 0;
    for (auto _ : state) {
        ++step;
        canvas.Mouse(QEvent::MouseMove, {start.x + step % 50, start.y + step % 37}, Qt::LeftButton);
        canvas.Paint();
    }
    // Let go where it started: nothing moves.
    canvas.Mouse(QEvent::MouseMove, start, Qt::LeftButton);
    canvas.Mouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
    canvas.Paint();
    state.SetLabel(QStringLiteral("zoom %1%").arg(int(view.Zoom() * 100)).toStdString());
}
BENCHMARK(BM_DragSelection)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The extents of the 500 elements, which the scene painter asks for on every
// repaint and every change.
void BM_ElementExtents(benchmark::State& state)
{
    CCardDoc doc;
    FillBusyCard(doc);
    for (auto _ : state) {
        for (const auto& e : doc.m_elements)
            benchmark::DoNotOptimize(e->GetExtent());
    }
}
BENCHMARK(BM_ElementExtents)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_canvas.reset();
    return 0;
}
