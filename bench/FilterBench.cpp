// The picture filters on a 6000 x 4000 photo-sized picture, in nanoseconds
// per pixel (the "ns/px" counter). Each run starts from pixels shared with
// the source, as an effect on a picture held by an undo level does.
#include "FilterCases.h"

#include "imaging/EdgeFades.h"
#include "imaging/EdgeFlags.h"
#include "imaging/ImageEdgeEffect.h"
#include "imaging/PictureEffect.h"

namespace {

using namespace FilterCases;

// The same on pixels of the picture's own, changed in place (no new picture
// to allocate and fault in).
void RunInPlace(benchmark::State& state, const Filter& filter)
{
    QImage own = Photo().copy();
    for (auto _ : state) {
        own = filter(std::move(own));
        benchmark::DoNotOptimize(own.constBits());
    }
    CountNsPerPixel(state);
}

void RegisterInPlace(const char* name, Filter filter)
{
    benchmark::RegisterBenchmark(name, [filter](benchmark::State& s) { RunInPlace(s, filter); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void RegisterAll()
{
    using namespace ToneTables;
    for (const Case& c : PixelFilters())
        Register(c.name, c.filter);
    RegisterInPlace("BrightnessInPlace", [](QImage p) {
        return ApplyTables(std::move(p), Brightness60(), Brightness60(), Brightness60());
    });
    RegisterInPlace("GrayscaleInPlace", [](QImage p) { return PointFilters::Grayscale(std::move(p)); });
    RegisterInPlace("InvertInPlace", [](QImage p) { return PointFilters::Invert(std::move(p)); });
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
    return FilterCases::RunAll(argc, argv, RegisterAll);
}
