// Drawing a busy card: 500 elements of every kind with solid, hatch and
// gradient fills, turned and shadowed ones among them, and text, onto a
// 1000 x 1300 surface.
#include "elements/ArrowElement.h"
#include "elements/BurstElement.h"
#include "elements/CalloutLeftElement.h"
#include "elements/CalloutRightElement.h"
#include "elements/DiamondElement.h"
#include "elements/EllipseElement.h"
#include "elements/FreehandLineElement.h"
#include "elements/FreehandShapeElement.h"
#include "elements/HeartElement.h"
#include "elements/LineElement.h"
#include "elements/MoonElement.h"
#include "elements/RectElement.h"
#include "elements/RoundRectElement.h"
#include "elements/SmileyElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "elements/TriangleElement.h"
#include "platform/graphics/BandedDrawing.h"
#include "platform/graphics/Graphics.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Factory = std::function<std::unique_ptr<CCardElement>(CPoint, CPoint)>;

template <class T> Factory Make()
{
    return [](CPoint a, CPoint b) { return std::unique_ptr<CCardElement>(new T(a, b)); };
}

template <class T> Factory MakeFreehand()
{
    return [](CPoint a, CPoint b) {
        auto e = std::make_unique<T>(a, b);
        for (int i = 0; i < 40; ++i) {
            const double t = i * 0.157;
            const CPoint p(a.x + int((b.x - a.x) * (0.5 + 0.5 * std::cos(t))),
                           a.y + int((b.y - a.y) * (0.5 + 0.5 * std::sin(2 * t))));
            e->AddPoint(&p);
        }
        return std::unique_ptr<CCardElement>(std::move(e));
    };
}

std::vector<std::unique_ptr<CCardElement>> BusyCard()
{
    const std::vector<Factory> kinds = {
        Make<CLineElement>(),
        Make<CRectElement>(),
        Make<CEllipseElement>(),
        Make<CDiamondElement>(),
        Make<CRoundRectElement>(),
        Make<CTriangleElement>(),
        MakeFreehand<CFreehandLineElement>(),
        Make<CTextElement>(),
        MakeFreehand<CFreehandShapeElement>(),
        Make<CCalloutLeftElement>(),
        Make<CCalloutRightElement>(),
        Make<CHeartElement>(),
        Make<CSmileyElement>(),
        Make<CStarElement>(),
        Make<CBurstElement>(),
        Make<CMoonElement>(),
        Make<CArrowElement>(),
        Make<CSunElement>(),
    };
    std::vector<std::unique_ptr<CCardElement>> elements;
    std::srand(7);
    for (int i = 0; i < 500; ++i) {
        const int w = 60 + std::rand() % 100;
        const int h = 40 + std::rand() % 100;
        const CPoint corner(std::rand() % (1000 - w), std::rand() % (1300 - h));
        auto e = kinds[std::size_t(i) % kinds.size()](corner, CPoint(corner.x + w, corner.y + h));
        // Solid, hatch and linear gradient fills and the radial one; path
        // gradients over rectangles now and then.
        e->m_nFillStyle = (i % 10 == 9) ? 38 + i % 5 : 1 + i % 37;
        e->m_bNoFill = 0;
        e->m_fillColor2 = 0xFF3366CC;
        e->m_nLineWidth = 1 + i % 3;
        e->m_bShadow = i % 4 == 0;
        e->m_nAngle = (i % 6 == 0) ? 15 * (i % 24) : 0;
        e->m_nOpacity = (i % 5 == 0) ? 180 : 255;
        e->m_strText = QStringLiteral("Best wishes on your special day");
        elements.push_back(std::move(e));
    }
    return elements;
}

// The surface format is the argument: the straight-alpha ARGB of the card's
// pictures, or the premultiplied ARGB of a screen buffer.
void BM_DrawBusyCard(benchmark::State& state)
{
    const auto elements = BusyCard();
    QImage surface(1000, 1300, QImage::Format(state.range(0)));
    for (auto _ : state) {
        surface.fill(Qt::white);
        Gdiplus::Graphics g(&surface);
        for (const auto& e : elements)
            e->DrawDefault(&g);
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(elements.size()));
}
BENCHMARK(BM_DrawBusyCard)
    ->Arg(QImage::Format_ARGB32)
    ->Arg(QImage::Format_ARGB32_Premultiplied)
    ->Unit(benchmark::kMillisecond);

// The same in row bands on every core, the white surface drawn as
// premultiplied (its alpha stays 255).
void BM_DrawBusyCardBanded(benchmark::State& state)
{
    const auto elements = BusyCard();
    QImage surface(1000, 1300, QImage::Format(state.range(0)));
    for (auto _ : state) {
        surface.fill(Qt::white);
        // Each band draws the elements that meet its rows.
        std::vector<CRect> extents;
        for (const auto& e : elements)
            extents.push_back(e->GetExtent());
        CBandedDrawing::Draw(
            surface, surface.rect(),
            [&](QPainter& painter, const QRect& rows) {
                Gdiplus::Graphics g(&painter);
                for (std::size_t i = 0; i < elements.size(); ++i) {
                    CRect reach = extents[i];
                    reach.InflateRect(2, 2);
                    if (reach.bottom > rows.top() && reach.top <= rows.bottom()) elements[i]->DrawDefault(&g);
                }
            },
            0, true);
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(elements.size()));
}
BENCHMARK(BM_DrawBusyCardBanded)
    ->Arg(QImage::Format_ARGB32)
    ->Arg(QImage::Format_ARGB32_Premultiplied)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Strokes alone at a zoom: 100 elements of one kind, each drawn into its
// own premultiplied picture the size of its extent, as the canvas keeps
// them. The arguments are the kind (a row of kStrokeKinds) and the zoom in
// percent.
struct StrokeKind {
    const char* name;
    Factory make;
};

// A freehand line of 30 points zigzagging over its height, like a quick
// scribble.
Factory MakeScribble()
{
    return [](CPoint a, CPoint b) {
        auto e = std::make_unique<CFreehandLineElement>(a, b);
        const int w = b.x - a.x;
        const int h = b.y - a.y;
        for (int k = 0; k < 30; ++k) {
            const CPoint p(a.x + k * w / 30, a.y + (k * k) % h);
            e->AddPoint(&p);
        }
        return std::unique_ptr<CCardElement>(std::move(e));
    };
}

const StrokeKind kStrokeKinds[] = {
    {"scribble", MakeScribble()},
    {"freehand curve", MakeFreehand<CFreehandLineElement>()},
    {"line", Make<CLineElement>()},
    {"ellipse outline", Make<CEllipseElement>()},
};

void BM_DrawStrokes(benchmark::State& state)
{
    const StrokeKind& kind = kStrokeKinds[state.range(0)];
    const qreal zoom = qreal(state.range(1)) / 100;
    std::vector<std::unique_ptr<CCardElement>> elements;
    std::srand(11);
    for (int i = 0; i < 100; ++i) {
        const int w = 20 + std::rand() % 60;
        const int h = 20 + std::rand() % 60;
        const CPoint corner(std::rand() % 400, std::rand() % 500);
        auto e = kind.make(corner, CPoint(corner.x + w, corner.y + h));
        e->m_bNoFill = 1;
        e->m_nLineWidth = 1 + i % 2;
        e->m_bShadow = i % 4 == 0;
        e->m_nAngle = (i % 6 == 0) ? 30 : 0;
        elements.push_back(std::move(e));
    }
    std::vector<QRect> reaches;
    for (const auto& e : elements) {
        const CRect x = e->GetExtent();
        reaches.push_back(QRectF(x.left * zoom, x.top * zoom, x.Width() * zoom, x.Height() * zoom)
                              .toAlignedRect()
                              .adjusted(-2, -2, 2, 2));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            QImage picture(reaches[i].size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setTransform(QTransform::fromScale(zoom, zoom) *
                                 QTransform::fromTranslate(-reaches[i].left(), -reaches[i].top()));
            elements[i]->DrawToDC(&painter);
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
    state.SetLabel(std::string(kind.name) + " at " + std::to_string(state.range(1)) + " %");
    state.SetItemsProcessed(state.iterations() * int64_t(elements.size()));
}
BENCHMARK(BM_DrawStrokes)->ArgsProduct({{0, 1, 2, 3}, {100, 300}})->Unit(benchmark::kMillisecond);

// Handing tasks that do nothing to the pool threads and waiting for them:
// what every banded drawing pays before its first pixel, for as many tasks
// as the argument (0: one a thread).
void BM_BandHandOff(benchmark::State& state)
{
    const int tasks = state.range(0) > 0 ? int(state.range(0)) : CBandedDrawing::Threads();
    std::atomic<int> ran{0};
    for (auto _ : state)
        CBandedDrawing::Run(tasks, [&ran](int) { ran.fetch_add(1, std::memory_order_relaxed); });
    benchmark::DoNotOptimize(ran.load());
    state.SetLabel(std::to_string(tasks) + " tasks");
}
BENCHMARK(BM_BandHandOff)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
