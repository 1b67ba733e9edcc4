// Drawing what a hostile file can ask for: a metafile of a million dashed
// rectangles, and the same onto a small picture (playback ends at its work
// budget, keeping what was drawn).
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

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
