// The picture filters on a 6000 x 4000 photo-sized picture, in nanoseconds
// per pixel (the "ns/px" counter). Each run starts from pixels shared with
// the source, as an effect on a picture held by an undo level does.
#include "imaging/Convolution.h"
#include "imaging/EdgeFades.h"
#include "imaging/EdgeFlags.h"
#include "imaging/Emboss.h"
#include "imaging/ImageEdgeEffect.h"
#include "imaging/PictureEffect.h"
#include "imaging/PointFilters.h"
#include "imaging/ToneTables.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

const QImage& Photo()
{
    static const QImage photo = [] {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        std::minstd_rand random(1);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                const int noise = int(random() % 32);
                row[x] = qRgba((x * 255 / kWidth + noise) & 0xFF, (y * 255 / kHeight + noise) & 0xFF,
                               ((x + y) / 40 + noise) & 0xFF, 255);
            }
        }
        return image;
    }();
    return photo;
}

void Run(benchmark::State& state, const std::function<QImage(QImage)>& filter)
{
    const QImage& photo = Photo();
    for (auto _ : state) {
        QImage out = filter(photo);
        benchmark::DoNotOptimize(out.constBits());
    }
    // Seconds per (pixels x 1e-9) is nanoseconds per pixel.
    state.counters["ns/px"] =
        benchmark::Counter(double(kWidth) * kHeight * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same on pixels of the picture's own, changed in place (no new picture
// to allocate and fault in).
void RunInPlace(benchmark::State& state, const std::function<QImage(QImage)>& filter)
{
    QImage own = Photo().copy();
    for (auto _ : state) {
        own = filter(std::move(own));
        benchmark::DoNotOptimize(own.constBits());
    }
    state.counters["ns/px"] =
        benchmark::Counter(double(kWidth) * kHeight * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Register(const char* name, std::function<QImage(QImage)> filter)
{
    benchmark::RegisterBenchmark(name, [filter](benchmark::State& s) { Run(s, filter); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void RegisterInPlace(const char* name, std::function<QImage(QImage)> filter)
{
    benchmark::RegisterBenchmark(name, [filter](benchmark::State& s) { RunInPlace(s, filter); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void RegisterAll()
{
    using namespace ToneTables;
    Register("Brightness", [](QImage p) {
        const auto t = BrightnessTable(60);
        return ApplyTables(p, t, t, t);
    });
    Register("Contrast", [](QImage p) {
        const auto t = ContrastTable(60);
        return ApplyTables(p, t, t, t);
    });
    Register("ColorBalance", [](QImage p) {
        return ApplyTables(p, BrightnessTable(60), BrightnessTable(-40), BrightnessTable(10));
    });
    Register("Grayscale", [](QImage p) { return PointFilters::Grayscale(p); });
    Register("BlackAndWhite", [](QImage p) { return PointFilters::BlackAndWhite(p, 100); });
    Register("Invert", [](QImage p) { return PointFilters::Invert(p); });
    Register("Solarize", [](QImage p) { return PointFilters::Solarize(p, 100); });
    RegisterInPlace("BrightnessInPlace", [](QImage p) {
        const auto t = BrightnessTable(60);
        return ApplyTables(std::move(p), t, t, t);
    });
    RegisterInPlace("GrayscaleInPlace", [](QImage p) { return PointFilters::Grayscale(std::move(p)); });
    RegisterInPlace("InvertInPlace", [](QImage p) { return PointFilters::Invert(std::move(p)); });
    Register("Emboss", [](QImage p) { return Emboss::Emboss(p, 3); });
    Register("Blur5x5",
             [](QImage p) { return Convolution::Convolve(p, Convolution::Kernel::Ones(5), 25, 0); });
    Register("Sharpen3x3", [](QImage p) {
        return Convolution::Convolve(p, Convolution::Kernel::Centred3x3(15, -1), 7, 0);
    });
    Register("SharpenMore3x3",
             [](QImage p) { return Convolution::Convolve(p, Convolution::Kernel::Centred3x3(9, -1), 1, 0); });
    Register("FadeEdges20", [](QImage p) { return EdgeFades::FadeEdges(p, 20, 15, 0xFFFFFF); });
    Register("SoftEdges12", [](QImage p) { return EdgeFades::SoftEdges(p, 12); });
    Register("ZigzagEdgesShadow15", [](QImage p) {
        std::minstd_rand random;
        return CImageEdgeEffect::Apply(p, EFFECT_ZIGZAG_EDGES, 15, 15, 0xFFFFFF, true,
                                       CImageEdgeEffect::kShadowGrey, 5, 5, 2, random);
    });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
