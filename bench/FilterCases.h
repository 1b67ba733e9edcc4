#pragma once

// The picture filters as the benchmarks run them: one 6000 x 4000
// photo-sized picture and each filter with the settings of its benchmark.
#include "imaging/Convolution.h"
#include "imaging/Emboss.h"
#include "imaging/PointFilters.h"
#include "imaging/ToneTables.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace FilterCases {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// The threshold of black and white and solarize, the offset of emboss.
constexpr int kThreshold = 100;
constexpr int kEmbossOffset = 3;

inline const QImage& Photo()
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

// The "ns/px" counter: seconds per (pixels x 1e-9) is nanoseconds per pixel.
inline void CountNsPerPixel(benchmark::State& state)
{
    state.counters["ns/px"] =
        benchmark::Counter(double(kWidth) * kHeight * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

using Filter = std::function<QImage(QImage)>;

struct Case {
    const char* name;
    Filter filter;
};

// Brightness, contrast and colour balance tables.
inline const ToneTables::ChannelTable& Brightness60()
{
    static const auto t = ToneTables::BrightnessTable(60);
    return t;
}
inline const ToneTables::ChannelTable& Contrast60()
{
    static const auto t = ToneTables::ContrastTable(60);
    return t;
}
inline std::array<ToneTables::ChannelTable, 3> Balance()
{
    return {ToneTables::BrightnessTable(60), ToneTables::BrightnessTable(-40),
            ToneTables::BrightnessTable(10)};
}

// The point filters and the convolutions, each reading a picture whose
// pixels are shared (it writes a new one).
inline std::vector<Case> PixelFilters()
{
    using namespace ToneTables;
    using Convolution::Kernel;
    return {
        {"Brightness",
         [](QImage p) { return ApplyTables(p, Brightness60(), Brightness60(), Brightness60()); }},
        {"Contrast", [](QImage p) { return ApplyTables(p, Contrast60(), Contrast60(), Contrast60()); }},
        {"ColorBalance",
         [](QImage p) {
             const auto t = Balance();
             return ApplyTables(p, t[0], t[1], t[2]);
         }},
        {"Grayscale", [](QImage p) { return PointFilters::Grayscale(p); }},
        {"BlackAndWhite", [](QImage p) { return PointFilters::BlackAndWhite(p, kThreshold); }},
        {"Invert", [](QImage p) { return PointFilters::Invert(p); }},
        {"Solarize", [](QImage p) { return PointFilters::Solarize(p, kThreshold); }},
        {"Emboss", [](QImage p) { return Emboss::Emboss(p, kEmbossOffset); }},
        {"Blur5x5", [](QImage p) { return Convolution::Convolve(p, Kernel::Ones(5), 25, 0); }},
        {"Sharpen3x3", [](QImage p) { return Convolution::Convolve(p, Kernel::Centred3x3(15, -1), 7, 0); }},
        {"SharpenMore3x3",
         [](QImage p) { return Convolution::Convolve(p, Kernel::Centred3x3(9, -1), 1, 0); }},
    };
}

// Each run starts from pixels shared with the source, as an effect on a
// picture held by an undo level does.
inline void Run(benchmark::State& state, const Filter& filter)
{
    const QImage& photo = Photo();
    for (auto _ : state) {
        QImage out = filter(photo);
        benchmark::DoNotOptimize(out.constBits());
    }
    CountNsPerPixel(state);
}

inline void Register(const char* name, Filter filter)
{
    benchmark::RegisterBenchmark(name, [filter](benchmark::State& s) { Run(s, filter); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Runs the benchmarks that registerAll registers, on the offscreen platform.
inline int RunAll(int argc, char** argv, void (*registerAll)())
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace FilterCases
