// Drawing what a hostile file can ask for: a metafile of a million dashed
// rectangles (playback ends at its work budget, keeping what was drawn), a
// filled and shadowed freehand shape of as many points as a card may hold,
// and a card of 100,000 elements.
#include "elements/FreehandShapeElement.h"
#include "elements/HeartElement.h"
#include "elements/RectElement.h"
#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/MetafilePlayer.h"

#include "../tests/support/MetafileBuilder.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QByteArray DashedRectangles(int count)
{
    MetafileBuilder b;
    b.WindowExt(1000, 1000).Pen(1, 0, RGB(0, 0, 0)).Select(0).Brush(0, RGB(255, 0, 0)).Select(1).BkMode(2);
    for (int i = 0; i < count; ++i)
        b.Rectangle(i % 500, i % 300, 1000 - i % 400, 1000 - i % 200);
    return b.Bytes();
}

void PlayDashedRectangles(benchmark::State& state)
{
    static const QByteArray metafile = DashedRectangles(1000000);
    QImage image(int(state.range(0)), int(state.range(0)), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CMetafilePlayer::Play(painter, metafile, QRectF(image.rect()));
    }
}
BENCHMARK(PlayDashedRectangles)->Arg(96)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A scribble of state.range(0) points (a stroke keeps at most kMaxPoints),
// every side crossing the shape, with the radial fill and a shadow: the worst
// a stroke can cost.
void DrawLongFreehandShape(benchmark::State& state)
{
    CFreehandShapeElement shape(CPoint(60, 60), CPoint(460, 560));
    for (int i = 0; i < state.range(0); ++i) {
        const CPoint p(60 + (i * 7919) % 400, 60 + (i * 104729) % 500);
        shape.AddPoint(&p);
    }
    shape.RecalcBounds();
    shape.m_nFillStyle = FILL_RADIAL;
    shape.m_bNoFill = 0;
    shape.m_bShadow = 1;
    QImage surface(525, 650, QImage::Format_ARGB32);
    for (auto _ : state) {
        surface.fill(Qt::white);
        Gdiplus::Graphics g(&surface);
        shape.DrawDefault(&g);
    }
}
BENCHMARK(DrawLongFreehandShape)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// state.range(0) rectangles and hearts of fill style state.range(1), every second one shadowed.
void DrawManyElements(benchmark::State& state)
{
    std::vector<std::unique_ptr<CCardElement>> elements;
    for (int i = 0; i < state.range(0); ++i) {
        const CPoint corner(50 + i % 400, 50 + (i / 400) % 500);
        std::unique_ptr<CCardElement> e;
        if (i % 2)
            e = std::make_unique<CRectElement>(corner, CPoint(corner.x + 20, corner.y + 20));
        else
            e = std::make_unique<CHeartElement>(corner, CPoint(corner.x + 20, corner.y + 20));
        e->m_bShadow = i % 3 == 0;
        e->m_nFillStyle = int(state.range(1));
        elements.push_back(std::move(e));
    }
    QImage surface(525, 650, QImage::Format_ARGB32);
    for (auto _ : state) {
        surface.fill(Qt::white);
        Gdiplus::Graphics g(&surface);
        for (const auto& e : elements)
            e->DrawDefault(&g);
    }
}
// Solid, radial and path gradient fills.
BENCHMARK(DrawManyElements)
    ->Args({100000, FILL_SOLID})
    ->Args({100000, FILL_RADIAL})
    ->Args({100000, FILL_PATH_FIRST})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
