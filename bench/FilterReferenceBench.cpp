// Our picture filters beside libvips computing the same, in one run: each
// filter as in bench_FilterBench, then "<name>/libvips". Built only where
// libvips is installed (pkg-config vips); the program never links it.
//
// libvips runs on one thread (vips_concurrency_set(1), VIPS_CONCURRENCY=1)
// with its operation cache off, from the same 6000 x 4000 picture in memory
// (as R, G, B, A bands of bytes), and writes each result whole into memory.
// Its result buffer is reused from run to run (the heap keeps freed memory
// and takes none from mmap), as our filters reuse theirs. For one core, pin
// the whole program: taskset -c 2 build/bin/bench_FilterReferenceBench.
//
// What each pair computes (ours / libvips):
// - Brightness, Contrast, ColorBalance, Solarize: a 256-entry table per
//   colour channel, alpha kept / vips_maplut with the same tables (alpha
//   through an identity table): the same bytes.
// - Invert: 255 - c on the colour channels / vips_eorimage_const with
//   255, 255, 255, 0: the same bytes.
// - Grayscale: the weighted grey 0.299 r + 0.587 g + 0.114 b truncated into
//   the colour channels, alpha kept / vips_recomb with those weights (in
//   single precision: 1 off for a few colours) into three bands and alpha,
//   cast to bytes.
// - BlackAndWhite: white where that grey is above the threshold, else black
//   / vips_recomb to one grey band, vips_moreeq_const1, joined with itself
//   three times and the alpha band.
// - Emboss: per pixel the colour sum against that of the pixel 3 right and
//   down (held at the edge), over 3, plus 128, into three grey channels /
//   vips_sum of the colour bands, vips_conv (integer) with the 7 x 7 mask of
//   1 at the centre and -1 at the lower right corner, scale 3, offset 128,
//   cast to bytes, joined three times with alpha.
// - Sharpen3x3, SharpenMore3x3: the 3 x 3 weighted sums over the colour
//   channels divided, held at the edge / vips_conv (integer) with the same
//   mask and scale over all four bands (alpha of the opaque picture stays
//   255; libvips holds the edge too).
// - Blur5x5: the same with the 5 x 5 box of ones over 25 / vips_convsep
//   (integer) with a row of five ones over 5, libvips's fastest form of it
//   (a third of the time of its 5 x 5 vips_conv), rounded after each pass.
// Where we truncate a quotient, libvips rounds it: the "max diff" counter,
// the largest channel difference from our result, is 1 or 2 there, else 0.
// The edge effects (fade, soft, torn and the others) have no libvips
// operation of their own and are not paired.

// Before Qt, whose signals keyword would clash with glib's headers.
#include <vips/vips.h>

#include "FilterCases.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace FilterCases;

// A pipeline from the source image to its result; every image it makes is
// owned by keep (vips_object_local_array), the result too.
using Pipeline = std::function<VipsImage*(VipsImage* in, VipsImage* keep)>;

VipsImage** Locals(VipsImage* keep, int n)
{
    return reinterpret_cast<VipsImage**>(vips_object_local_array(VIPS_OBJECT(keep), n));
}

VipsImage* Lookup(VipsImage* in, VipsImage* keep, const ToneTables::ChannelTable& red,
                  const ToneTables::ChannelTable& green, const ToneTables::ChannelTable& blue)
{
    std::uint8_t table[256][4];
    for (std::size_t i = 0; i < 256; ++i) {
        table[i][0] = red[i];
        table[i][1] = green[i];
        table[i][2] = blue[i];
        table[i][3] = std::uint8_t(i);
    }
    VipsImage** t = Locals(keep, 2);
    t[0] = vips_image_new_from_memory_copy(table, sizeof table, 256, 1, 4, VIPS_FORMAT_UCHAR);
    if (!t[0] || vips_maplut(in, &t[1], t[0], nullptr)) return nullptr;
    return t[1];
}

VipsImage* Invert(VipsImage* in, VipsImage* keep)
{
    const double colour[4] = {255, 255, 255, 0};
    VipsImage** t = Locals(keep, 1);
    if (vips_eorimage_const(in, &t[0], colour, 4, nullptr)) return nullptr;
    return t[0];
}

VipsImage* Matrix(VipsImage* keep, int w, int h, const std::vector<double>& values)
{
    VipsImage** t = Locals(keep, 1);
    t[0] = vips_image_new_matrix_from_array(w, h, values.data(), int(values.size()));
    return t[0];
}

VipsImage* Grey(VipsImage* in, VipsImage* keep)
{
    const double r = PointFilters::kGreyRed;
    const double g = PointFilters::kGreyGreen;
    const double b = PointFilters::kGreyBlue;
    VipsImage* m = Matrix(keep, 4, 4, {r, g, b, 0, r, g, b, 0, r, g, b, 0, 0, 0, 0, 1});
    VipsImage** t = Locals(keep, 2);
    if (!m || vips_recomb(in, &t[0], m, nullptr) || vips_cast_uchar(t[0], &t[1], nullptr)) return nullptr;
    return t[1];
}

// The grey or sum band joined three times with the alpha band.
VipsImage* GreyWithAlpha(VipsImage* in, VipsImage* keep, VipsImage* grey)
{
    VipsImage** t = Locals(keep, 2);
    if (vips_extract_band(in, &t[0], 3, nullptr)) return nullptr;
    VipsImage* bands[4] = {grey, grey, grey, t[0]};
    if (vips_bandjoin(bands, &t[1], 4, nullptr)) return nullptr;
    return t[1];
}

VipsImage* BlackAndWhite(VipsImage* in, VipsImage* keep, int threshold)
{
    VipsImage* m =
        Matrix(keep, 4, 1, {PointFilters::kGreyRed, PointFilters::kGreyGreen, PointFilters::kGreyBlue, 0});
    VipsImage** t = Locals(keep, 2);
    if (!m || vips_recomb(in, &t[0], m, nullptr) || vips_moreeq_const1(t[0], &t[1], threshold + 1, nullptr))
        return nullptr;
    return GreyWithAlpha(in, keep, t[1]);
}

// The mask's weights and scale; libvips holds the edge pixels itself.
VipsImage* Mask(VipsImage* keep, int w, int h, const std::vector<int>& weights, int scale)
{
    VipsImage* m = Matrix(keep, w, h, std::vector<double>(weights.begin(), weights.end()));
    if (m) vips_image_set_double(m, "scale", scale);
    return m;
}

VipsImage* EmbossOf(VipsImage* in, VipsImage* keep, int offset)
{
    const int n = 2 * offset + 1;
    std::vector<int> weights(std::size_t(n * n), 0);
    weights[std::size_t(offset * n + offset)] = 1;
    weights.back() = -1;
    VipsImage* m = Mask(keep, n, n, weights, 3);
    if (!m) return nullptr;
    vips_image_set_double(m, "offset", 128);
    VipsImage** t = Locals(keep, 6);
    for (int c = 0; c < 3; ++c)
        if (vips_extract_band(in, &t[c], c, nullptr)) return nullptr;
    if (vips_sum(t, &t[3], 3, nullptr) ||
        vips_conv(t[3], &t[4], m, "precision", VIPS_PRECISION_INTEGER, nullptr) ||
        vips_cast_uchar(t[4], &t[5], nullptr))
        return nullptr;
    return GreyWithAlpha(in, keep, t[5]);
}

VipsImage* Convolve(VipsImage* in, VipsImage* keep, const Convolution::Kernel& kernel, int divisor)
{
    VipsImage* m = Mask(keep, kernel.n, kernel.n, kernel.weights, divisor);
    VipsImage** t = Locals(keep, 1);
    if (!m || vips_conv(in, &t[0], m, "precision", VIPS_PRECISION_INTEGER, nullptr)) return nullptr;
    return t[0];
}

// The box blur in two passes of a row of ones, libvips's fastest way to it.
VipsImage* Blur(VipsImage* in, VipsImage* keep, int n)
{
    VipsImage* m = Mask(keep, n, 1, std::vector<int>(std::size_t(n), 1), n);
    VipsImage** t = Locals(keep, 1);
    if (!m || vips_convsep(in, &t[0], m, "precision", VIPS_PRECISION_INTEGER, nullptr)) return nullptr;
    return t[0];
}

// The references, by the name of our filter.
std::map<std::string, Pipeline> References()
{
    using Convolution::Kernel;
    return {
        {"Brightness",
         [](VipsImage* in, VipsImage* keep) {
             return Lookup(in, keep, Brightness60(), Brightness60(), Brightness60());
         }},
        {"Contrast",
         [](VipsImage* in, VipsImage* keep) {
             return Lookup(in, keep, Contrast60(), Contrast60(), Contrast60());
         }},
        {"ColorBalance",
         [](VipsImage* in, VipsImage* keep) {
             const auto t = Balance();
             return Lookup(in, keep, t[0], t[1], t[2]);
         }},
        {"Grayscale", Grey},
        {"BlackAndWhite", [](VipsImage* in, VipsImage* keep) { return BlackAndWhite(in, keep, kThreshold); }},
        {"Invert", Invert},
        {"Solarize",
         [](VipsImage* in, VipsImage* keep) {
             ToneTables::ChannelTable t{};
             for (int i = 0; i < 256; ++i)
                 t[std::size_t(i)] = std::uint8_t(i > kThreshold ? 255 - i : i);
             return Lookup(in, keep, t, t, t);
         }},
        {"Emboss", [](VipsImage* in, VipsImage* keep) { return EmbossOf(in, keep, kEmbossOffset); }},
        {"Blur5x5", [](VipsImage* in, VipsImage* keep) { return Blur(in, keep, 5); }},
        {"Sharpen3x3",
         [](VipsImage* in, VipsImage* keep) { return Convolve(in, keep, Kernel::Centred3x3(15, -1), 7); }},
        {"SharpenMore3x3",
         [](VipsImage* in, VipsImage* keep) { return Convolve(in, keep, Kernel::Centred3x3(9, -1), 1); }},
    };
}

// The photo as libvips reads it: R, G, B, A bytes, rows without padding.
const QImage& PhotoRgba()
{
    static const QImage rgba = Photo().convertToFormat(QImage::Format_RGBA8888);
    return rgba;
}

// The largest difference of a channel between libvips's result and ours.
int LargestDifference(const uchar* pixels, const Filter& ours)
{
    const QImage own = ours(Photo()).convertToFormat(QImage::Format_RGBA8888);
    int largest = 0;
    for (int y = 0; y < kHeight; ++y) {
        const uchar* row = own.constScanLine(y);
        const uchar* theirs = pixels + std::size_t(y) * kWidth * 4;
        for (int x = 0; x < kWidth * 4; ++x)
            largest = std::max(largest, std::abs(int(row[x]) - int(theirs[x])));
    }
    return largest;
}

void RunReference(benchmark::State& state, const Pipeline& pipeline, const Filter& ours)
{
    const QImage& photo = PhotoRgba();
    VipsImage* in = vips_image_new_from_memory(photo.constBits(), std::size_t(photo.sizeInBytes()), kWidth,
                                               kHeight, 4, VIPS_FORMAT_UCHAR);
    if (!in) {
        state.SkipWithError(vips_error_buffer());
        return;
    }
    in->Type = VIPS_INTERPRETATION_sRGB;
    void* pixels = nullptr;
    for (auto _ : state) {
        g_free(pixels);
        VipsImage* keep = vips_image_new();
        VipsImage* out = pipeline(in, keep);
        std::size_t size = 0;
        pixels = out ? vips_image_write_to_memory(out, &size) : nullptr;
        g_object_unref(keep);
        if (!pixels || size != std::size_t(photo.sizeInBytes())) {
            state.SkipWithError(vips_error_buffer());
            break;
        }
        benchmark::DoNotOptimize(pixels);
    }
    g_object_unref(in);
    CountNsPerPixel(state);
    // The pair computes the same: this is 0, or 1 or 2 where libvips rounds.
    if (pixels) state.counters["max diff"] = LargestDifference(static_cast<const uchar*>(pixels), ours);
    g_free(pixels);
}

void RegisterAll()
{
    const std::map<std::string, Pipeline> references = References();
    for (const Case& c : PixelFilters()) {
        Register(c.name, c.filter);
        const auto reference = references.find(c.name);
        if (reference == references.end()) continue;
        const Pipeline pipeline = reference->second;
        const Filter ours = c.filter;
        benchmark::RegisterBenchmark(
            (std::string(c.name) + "/libvips").c_str(),
            [pipeline, ours](benchmark::State& s) { RunReference(s, pipeline, ours); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // libvips's result buffers come from the heap and stay there when freed.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    setenv("VIPS_CONCURRENCY", "1", 1);
    if (VIPS_INIT(argv[0])) return 1;
    vips_concurrency_set(1);
    vips_cache_set_max(0);
    const int status = FilterCases::RunAll(argc, argv, RegisterAll);
    vips_shutdown();
    return status;
}
