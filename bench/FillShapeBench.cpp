// FillShape on a 1000 x 1000 frame, one style of each family, plus the
// rectangular path gradient with and without its texture cache.
#include "imaging/FillShape.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PathGradientTexture.h"

#include <QtGui/QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Gdiplus;

namespace {

// Times one fill of a square frame for a given style, angle and cache use, and reports the cost
// per pixel. The registrations near the end choose the cases, FillOneStyle draws them, and
// TextureOnly builds the gradient texture without drawing it. They share the texture cache, which
// both functions clear themselves, so no case starts with a texture left by another.
constexpr int kSide = 1000;
constexpr ARGB kColor1 = 0xFFFFFF00;
constexpr ARGB kColor2 = 0xFF008000;

void SetPixelRate(benchmark::State& state)
{
    // The rate is pixels per second, and kInvert turns it into seconds per pixel: 100 passes in
    // 0.2 s are 100 million pixels, shown as 2 ns each. Converting to double first keeps the
    // product from overflowing an integer.
    state.counters["per_pixel"] =
        benchmark::Counter(double(state.iterations()) * kSide * kSide,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FillOneStyle(benchmark::State& state, int style, float degrees, bool cached)
{
    Bitmap bitmap(kSide, kSide, PixelFormat32bppARGB);
    Graphics g(&bitmap);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    if (degrees != 0) {
        // Each call is applied before the earlier ones, so the last line acts first: the centre
        // moves to the origin, the frame turns, and the centre moves back to (500, 500). At 30
        // degrees the corners fall outside the bitmap, yet per_pixel still divides by the full
        // square.
        g.TranslateTransform(kSide / 2.0f, kSide / 2.0f);
        g.RotateTransform(degrees);
        g.TranslateTransform(-kSide / 2.0f, -kSide / 2.0f);
    }
    const RectF frame(0, 0, kSide, kSide);
    GraphicsPath figure;
    figure.AddRectangle(frame);
    // A cached case therefore starts cold as well: its first pass builds what later passes can
    // reuse.
    PathGradientTexture::ClearCache();
    for (auto _ : state) {
        // Clearing inside the loop is timed along with the fill.
        if (!cached) PathGradientTexture::ClearCache();
        FillShape(g, frame, style, kColor1, kColor2, figure);
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
    SetPixelRate(state);
    state.counters["cache_hits"] = double(PathGradientTexture::CacheHits());
}

void TextureOnly(benchmark::State& state)
{
    for (auto _ : state) {
        // Without this, passes after the first could be handed the stored texture instead of
        // building one.
        PathGradientTexture::ClearCache();
        const QImage t = PathGradientTexture::Rectangle(QSizeF(kSide, kSide),
                                                        QPointF(kSide / 2.0, kSide / 2.0), kColor1, kColor2);
        benchmark::DoNotOptimize(t.constBits());
    }
    SetPixelRate(state);
}

} // namespace

// The arguments after the name are style, degrees and whether the cache is kept. UseRealTime bases
// the rate on wall time rather than the main thread's CPU time.
BENCHMARK_CAPTURE(FillOneStyle, solid_1, 1, 0.0f, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, hatch_9, 9, 0.0f, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, linear_25, 25, 0.0f, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, linear_blended_32, 32, 0.0f, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, radial_37, 37, 0.0f, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, rect_path_42_cached, 42, 0.0f, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Differs from the case above in the cache flag alone, so the gap between the two is what the
// cache saves.
BENCHMARK_CAPTURE(FillOneStyle, rect_path_42_uncached, 42, 0.0f, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, rect_path_38_cached, 38, 0.0f, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, rect_path_42_turned30_cached, 42, 30.0f, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FillOneStyle, hatch_9_turned30, 9, 30.0f, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(TextureOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The final 0 keeps a value already in the environment, so a run can select another platform.
    // It must precede the application object, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
