#include "imaging/Convolution.h"

#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Convolution {
namespace {

using namespace PixelRows;

struct Span {
    int begin;
    int end;
};

// The columns of row y that are processed, as at most two spans.
struct RowSpans {
    std::array<Span, 2> spans{};
    int count = 0;
};

bool SameSpans(const RowSpans& a, const RowSpans& b)
{
    if (a.count != b.count) return false;
    for (int s = 0; s < a.count; ++s) {
        const Span x = a.spans[std::size_t(s)];
        const Span y = b.spans[std::size_t(s)];
        if (x.begin != y.begin || x.end != y.end) return false;
    }
    return true;
}

class Margins {
public:
    Margins(int width, int height, int marginX, int marginY)
        : m_width(width), m_height(height), m_marginX(marginX == -1 ? width : marginX),
          m_marginY(marginY == -1 ? height : marginY)
    {
    }

    RowSpans SpansOf(int y) const
    {
        RowSpans r;
        if (y < m_marginY || y > m_height - m_marginY) {
            r.spans[r.count++] = {0, m_width};
            return r;
        }
        const int leftEnd = std::clamp(m_marginX, 0, m_width);
        const int rightBegin = std::clamp(m_width - m_marginX + 1, 0, m_width);
        if (leftEnd >= rightBegin) {
            r.spans[r.count++] = {0, m_width};
            return r;
        }
        if (leftEnd > 0) r.spans[r.count++] = {0, leftEnd};
        if (rightBegin < m_width) r.spans[r.count++] = {rightBegin, m_width};
        return r;
    }

    // Whether every pixel of the picture is processed.
    bool EveryPixel() const { return 2 * m_marginY > m_height || m_marginX >= m_width - m_marginX + 1; }

private:
    int m_width;
    int m_height;
    int m_marginX;
    int m_marginY;
};

// One thread's work rows: the n source rows of an output row, each split
// into red, green and blue planes padded by the edge pixels, and the sums.
class RowConvolver {
public:
    RowConvolver(const ReadRows& in, const Kernel& kernel, int divisor, int bias)
        : m_in(in), m_kernel(kernel), m_divisor(divisor), m_bias(bias), m_half(kernel.n / 2),
          m_padded(in.Width() + kernel.n - 1), m_planes(std::size_t(kernel.n) * 3 * std::size_t(m_padded)),
          m_sums(3 * std::size_t(in.Width()))
    {
    }

    void Run(int y, const RowSpans& spans, std::uint32_t* out)
    {
        LoadPlanes(y);
        for (int s = 0; s < spans.count; ++s) {
            Accumulate(spans.spans[std::size_t(s)]);
            Store(spans.spans[std::size_t(s)], m_in[y], out);
        }
    }

private:
    int* Plane(int ky, int channel)
    {
        return m_planes.data() + (std::size_t(ky) * 3 + std::size_t(channel)) * std::size_t(m_padded);
    }

    void LoadPlanes(int y)
    {
        const int w = m_in.Width();
        for (int ky = 0; ky < m_kernel.n; ++ky) {
            const std::uint32_t* row = m_in[std::clamp(y + ky - m_half, 0, m_in.Height() - 1)];
            int* red = Plane(ky, 0);
            int* green = Plane(ky, 1);
            int* blue = Plane(ky, 2);
            for (int i = 0; i < m_padded; ++i) {
                const std::uint32_t p = row[std::clamp(i - m_half, 0, w - 1)];
                red[i] = Red(p);
                green[i] = Green(p);
                blue[i] = Blue(p);
            }
        }
    }

    void Accumulate(Span span)
    {
        const int w = m_in.Width();
        for (int c = 0; c < 3; ++c) {
            int* sums = m_sums.data() + std::size_t(c) * std::size_t(w);
            std::fill(sums + span.begin, sums + span.end, 0);
            for (int ky = 0; ky < m_kernel.n; ++ky) {
                const int* plane = Plane(ky, c);
                for (int kx = 0; kx < m_kernel.n; ++kx) {
                    const int weight = m_kernel.weights[std::size_t(ky * m_kernel.n + kx)];
                    if (weight == 0) continue;
                    const int* source = plane + kx;
                    for (int x = span.begin; x < span.end; ++x)
                        sums[x] += weight * source[x];
                }
            }
        }
    }

    int Finish(int sum) const;

    void Store(Span span, const std::uint32_t* source, std::uint32_t* out) const
    {
        const int w = m_in.Width();
        const int* red = m_sums.data();
        const int* green = red + w;
        const int* blue = green + w;
        for (int x = span.begin; x < span.end; ++x)
            out[x] = WithRgb(source[x], Finish(red[x]), Finish(green[x]), Finish(blue[x]));
    }

    const ReadRows& m_in;
    const Kernel& m_kernel;
    int m_divisor;
    int m_bias;
    int m_half;
    int m_padded;
    std::vector<int> m_planes;
    std::vector<int> m_sums;
};

// Kernels of one weight everywhere but perhaps at the centre (boxes and the
// sharpen kernels): their sum is weight x the box sum + extra x the centre
// pixel, and box sums run along rows and columns in constant time per pixel.
struct BoxForm {
    int n;
    int weight;
    int centreExtra;
};

std::optional<BoxForm> AsBox(const Kernel& k)
{
    const int half = k.n / 2;
    const std::size_t centre = std::size_t(half * k.n + half);
    const int weight = k.n == 1 ? 0 : k.weights[centre == 0 ? 1 : 0];
    for (std::size_t i = 0; i < k.weights.size(); ++i) {
        if (i != centre && k.weights[i] != weight) return std::nullopt;
    }
    return BoxForm{k.n, weight, k.weights[centre] - weight};
}

// The finished channel value of every sum a box form can give.
class FinishTable {
public:
    static constexpr std::int64_t kMaxEntries = 1 << 20;

    FinishTable(const BoxForm& box, int divisor, int bias)
    {
        const std::int64_t boxMax = 255LL * box.n * box.n;
        const std::int64_t a = std::int64_t(box.weight) * boxMax;
        const std::int64_t b = std::int64_t(box.centreExtra) * 255;
        m_min = std::min<std::int64_t>(a, 0) + std::min<std::int64_t>(b, 0);
        const std::int64_t max = std::max<std::int64_t>(a, 0) + std::max<std::int64_t>(b, 0);
        if (max - m_min + 1 > kMaxEntries) return;
        m_values.resize(std::size_t(max - m_min + 1));
        for (std::int64_t sum = m_min; sum <= max; ++sum)
            m_values[std::size_t(sum - m_min)] = Finished(int(sum), divisor, bias);
    }
    bool Usable() const { return !m_values.empty(); }
    std::uint8_t operator()(int sum) const { return m_values[std::size_t(sum - m_min)]; }

    static std::uint8_t Finished(int sum, int divisor, int bias)
    {
        // Integer division toward zero; the double quotient of two ints is
        // never close enough to a whole number to truncate differently.
        const int q = divisor == 0 ? sum : int(double(sum) / double(divisor));
        return Clamp255(q + bias);
    }

private:
    std::int64_t m_min = 0;
    std::vector<std::uint8_t> m_values;
};

// One thread's running sums over a span of columns: for each column the box
// sum over the n rows around the current one. Each source row's horizontal
// box sums are made once, kept in a ring of n rows, added when the row
// enters the box and taken away when it leaves.
class BoxConvolver {
public:
    BoxConvolver(const ReadRows& in, const BoxForm& box, const FinishTable& finish, Span columns)
        : m_in(in), m_box(box), m_finish(finish), m_half(box.n / 2), m_w(in.Width()), m_columns(columns),
          m_ring(std::size_t(box.n) * 3 * std::size_t(Columns())), m_columnSums(3 * std::size_t(Columns()))
    {
    }

    // The box around row y, from scratch.
    void Start(int y)
    {
        std::fill(m_columnSums.begin(), m_columnSums.end(), 0);
        for (int k = 0; k < m_box.n; ++k)
            Enter(y - m_half + k, false);
    }
    // From the box around y - 1 to the one around y.
    void Advance(int y) { Enter(y + m_box.n - m_half - 1, true); }

    // Row y's pixels in the span of columns.
    void Store(int y, std::uint32_t* out) const
    {
        const std::uint32_t* row = m_in[y];
        const int* sums = m_columnSums.data();
        const int weight = m_box.weight;
        const int extra = m_box.centreExtra;
        for (int x = m_columns.begin; x < m_columns.end; ++x) {
            const std::uint32_t p = row[x];
            const int* c = sums + 3 * (x - m_columns.begin);
            out[x] = WithRgb(p, m_finish(weight * c[0] + extra * Red(p)),
                             m_finish(weight * c[1] + extra * Green(p)),
                             m_finish(weight * c[2] + extra * Blue(p)));
        }
    }

private:
    int Columns() const { return m_columns.end - m_columns.begin; }

    // Row r (unclamped) enters the box, replacing the one n rows before it:
    // its horizontal box sums go into the ring and the column sums.
    void Enter(int r, bool replacing)
    {
        const int n = m_box.n;
        int* slot = m_ring.data() + std::size_t(((r % n) + n) % n) * 3 * std::size_t(Columns());
        int* sums = m_columnSums.data();
        const std::uint32_t* row = m_in[std::clamp(r, 0, m_in.Height() - 1)];
        const int last = m_w - 1;
        const auto at = [row, last](int i) { return row[std::clamp(i, 0, last)]; };
        int red = 0;
        int green = 0;
        int blue = 0;
        for (int i = m_columns.begin - m_half; i < m_columns.begin + n - m_half; ++i) {
            const std::uint32_t p = at(i);
            red += Red(p);
            green += Green(p);
            blue += Blue(p);
        }
        const auto put = [&](int x) {
            int* k = slot + 3 * (x - m_columns.begin);
            int* c = sums + 3 * (x - m_columns.begin);
            if (replacing) {
                c[0] -= k[0];
                c[1] -= k[1];
                c[2] -= k[2];
            }
            k[0] = red;
            k[1] = green;
            k[2] = blue;
            c[0] += red;
            c[1] += green;
            c[2] += blue;
        };
        const auto slide = [&](std::uint32_t entering, std::uint32_t leaving) {
            red += Red(entering) - Red(leaving);
            green += Green(entering) - Green(leaving);
            blue += Blue(entering) - Blue(leaving);
        };
        // Columns whose window stays inside the row need no clamping.
        const int innerBegin = std::clamp(m_half, m_columns.begin, m_columns.end);
        const int innerEnd = std::clamp(m_w - (n - m_half), innerBegin, m_columns.end);
        int x = m_columns.begin;
        for (; x < innerBegin; ++x) {
            put(x);
            slide(at(x + n - m_half), at(x - m_half));
        }
        for (; x < innerEnd; ++x) {
            put(x);
            slide(row[x + n - m_half], row[x - m_half]);
        }
        for (; x < m_columns.end; ++x) {
            put(x);
            slide(at(x + n - m_half), at(x - m_half));
        }
    }

    const ReadRows& m_in;
    BoxForm m_box;
    const FinishTable& m_finish;
    int m_half;
    int m_w;
    Span m_columns;
    std::vector<int> m_ring;
    std::vector<int> m_columnSums;
};

// The quotient s / d (rounded down) of every sum s from 0 to max as the
// multiply and shift (s x m) >> (16 + shift), m below 2^16, where one gives
// it exactly.
struct Reciprocal {
    std::uint32_t m;
    int shift;
};

std::optional<Reciprocal> ReciprocalOf(int d, int max)
{
    if (d <= 0 || max >= 1 << 16) return std::nullopt;
    for (int shift = 0; shift < 16; ++shift) {
        const std::uint32_t m =
            ((std::uint32_t(1) << (16 + shift)) + std::uint32_t(d) - 1) / std::uint32_t(d);
        if (m >= 1u << 16) break;
        bool exact = true;
        for (std::uint32_t sum = 0; exact && sum <= std::uint32_t(max); ++sum)
            exact = (sum * m) >> (16 + shift) == sum / std::uint32_t(d);
        if (exact) return Reciprocal{m, shift};
    }
    return std::nullopt;
}

// The channels of one pixel, and of two, as 16-bit lanes (B, G, R, A).
using Wide1 = std::uint16_t __attribute__((vector_size(8)));
using Wide2 = std::uint16_t __attribute__((vector_size(16)));
using Bytes4 = std::uint8_t __attribute__((vector_size(4)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));

Wide1 Widen1(const std::uint32_t* pixel)
{
    Bytes4 b;
    std::memcpy(&b, pixel, sizeof b);
    return __builtin_convertvector(b, Wide1);
}
Wide2 Widen2(const std::uint32_t* pixels)
{
    Bytes8 b;
    std::memcpy(&b, pixels, sizeof b);
    return __builtin_convertvector(b, Wide2);
}
Wide2 Load2(const Wide1* lanes)
{
    Wide2 v;
    std::memcpy(&v, lanes, sizeof v);
    return v;
}
void Store2(Wide1* lanes, Wide2 v)
{
    std::memcpy(lanes, &v, sizeof v);
}

// How the lanes finish a box form's sums: weight x box sum + extra x centre
// pixel, held at 0 (with no bias, a negative sum's quotient toward zero is
// limited to 0 anyway), divided where the divisor is not 1, limited to 255.
// Only for box forms whose sums all lie inside a signed 16-bit lane.
struct LaneFinish {
    static constexpr int kMaxN = 11;

    BoxForm box;
    bool divide;
    Reciprocal reciprocal;
};

std::optional<LaneFinish> LaneFinishOf(const BoxForm& box, int divisor, int bias)
{
    if (bias != 0 || divisor < 1 || box.n > LaneFinish::kMaxN) return std::nullopt;
    const int area = 255 * box.n * box.n;
    if (std::abs(box.weight) * area + std::abs(box.centreExtra) * 255 >= 1 << 15) return std::nullopt;
    if (divisor == 1) return LaneFinish{box, false, {}};
    const int highest = std::max(box.weight, 0) * area + std::max(box.centreExtra, 0) * 255;
    const std::optional<Reciprocal> reciprocal = ReciprocalOf(divisor, highest);
    if (!reciprocal) return std::nullopt;
    return LaneFinish{box, true, *reciprocal};
}

// A box form (blurs and sharpens) whose sums a LaneFinish holds: one
// thread's sums over a span of columns, each channel in a 16-bit lane (whose
// arithmetic wraps, so that only the sums themselves need to fit). For each
// column of the span and the n - 1 around it (held at the picture's edge),
// the sum over the n rows of the box, updated as rows enter and leave it; a
// row's box sums slide along those, two pixels at a time.
class LaneBoxConvolver {
public:
    LaneBoxConvolver(const ReadRows& in, const LaneFinish& finish, Span columns)
        : m_in(in), m_finish(finish), m_n(finish.box.n), m_half(m_n / 2), m_columns(columns),
          // Three more, read (never used) by the last slide of a row.
          m_vertical(std::size_t(Columns() + m_n - 1 + 3))
    {
        // The padded columns whose picture column needs no holding.
        const int w = in.Width();
        m_inside = {std::max(0, m_half - columns.begin),
                    std::min(Columns() + m_n - 1, w - columns.begin + m_half)};
    }

    void Start(int y)
    {
        std::fill(m_vertical.begin(), m_vertical.end(), Wide1{});
        for (int k = 0; k < m_n; ++k) {
            const std::uint32_t* row = Row(y - m_half + k);
            ForInside([&](Wide1& v, int c) { v += Widen1(row + c); },
                      [&](Wide1* v, int c) { Store2(v, Load2(v) + Widen2(row + c)); });
        }
        HoldEdges();
    }
    void Advance(int y)
    {
        const std::uint32_t* entering = Row(y + m_n - m_half - 1);
        const std::uint32_t* leaving = Row(y - m_half - 1);
        ForInside([&](Wide1& v, int c) { v += Widen1(entering + c) - Widen1(leaving + c); },
                  [&](Wide1* v, int c) { Store2(v, Load2(v) + Widen2(entering + c) - Widen2(leaving + c)); });
        HoldEdges();
    }

    void Store(int y, std::uint32_t* out) const
    {
        const std::uint32_t* source = m_in[y] + m_columns.begin;
        std::uint32_t* target = out + m_columns.begin;
        const Wide1* v = m_vertical.data();
        const int columns = Columns();
        Wide2 sums{};
        for (int k = 0; k < m_n; ++k)
            sums += Load2(v + k);
        // sums holds the box sums of pixels i and i + 1; two steps on, two
        // columns have entered each box and two have left it.
        const auto slide = [&](int i) {
            sums += (Load2(v + i + m_n) + Load2(v + i + m_n + 1)) - (Load2(v + i) + Load2(v + i + 1));
        };
        int i = 0;
        for (; i + 4 <= columns; i += 4) {
            const Wide2 first = sums;
            slide(i);
            const Wide2 second = sums;
            slide(i + 2);
            Finish4(first, second, source + i, target + i);
        }
        for (; i < columns; ++i) {
            Wide1 sum{};
            for (int k = 0; k < m_n; ++k)
                sum += v[i + k];
            target[i] = (source[i] & kAlphaMask) | Finish1(sum, source[i]);
        }
    }

private:
    int Columns() const { return m_columns.end - m_columns.begin; }
    const std::uint32_t* Row(int r) const { return m_in[std::clamp(r, 0, m_in.Height() - 1)]; }

    // one(lanes, c) or two(lanes, c) for each padded column whose picture
    // column c lies inside the row, two at a time where they can.
    template <class One, class Two> void ForInside(One one, Two two)
    {
        const int offset = m_columns.begin - m_half;
        Wide1* v = m_vertical.data();
        int j = m_inside.begin;
        for (; j + 2 <= m_inside.end; j += 2)
            two(v + j, offset + j);
        for (; j < m_inside.end; ++j)
            one(v[j], offset + j);
    }
    // The padded columns beyond the picture's edge hold the edge column.
    void HoldEdges()
    {
        const int padded = Columns() + m_n - 1;
        std::fill(m_vertical.begin(), m_vertical.begin() + m_inside.begin,
                  m_vertical[std::size_t(m_inside.begin)]);
        std::fill(m_vertical.begin() + m_inside.end, m_vertical.begin() + padded,
                  m_vertical[std::size_t(m_inside.end - 1)]);
    }

    // The colour of a pixel from its box sums.
    std::uint32_t Finish1(Wide1 sum, std::uint32_t pixel) const
    {
        const LaneFinish& f = m_finish;
        std::uint32_t rgb = 0;
        for (int c = 0; c < 3; ++c) {
            const int centre = int((pixel >> (8 * c)) & 0xFF);
            auto v = std::uint32_t(std::max(f.box.weight * int(sum[c]) + f.box.centreExtra * centre, 0));
            if (f.divide) v = (v * f.reciprocal.m) >> (16 + f.reciprocal.shift);
            rgb |= std::min<std::uint32_t>(v, 255) << (8 * c);
        }
        return rgb;
    }
    // Four pixels from the box sums of the first two and of the second two.
    void Finish4(Wide2 first, Wide2 second, const std::uint32_t* source, std::uint32_t* target) const
    {
#if defined(__SSE2__)
        const LaneFinish& f = m_finish;
        const __m128i zero = _mm_setzero_si128();
        const __m128i weight = _mm_set1_epi16(std::int16_t(f.box.weight));
        const __m128i extra = _mm_set1_epi16(std::int16_t(f.box.centreExtra));
        const __m128i m = _mm_set1_epi16(std::int16_t(std::uint16_t(f.reciprocal.m)));
        const __m128i shift = _mm_cvtsi32_si128(f.reciprocal.shift);
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        const auto finish = [&](Wide2 sums, __m128i centres) {
            __m128i v = __m128i(sums);
            // A box of ones (a blur) needs neither weights nor the hold at 0.
            if (!m_ones)
                v = _mm_max_epi16(_mm_add_epi16(_mm_mullo_epi16(v, weight), _mm_mullo_epi16(centres, extra)),
                                  zero);
            return f.divide ? _mm_srl_epi16(_mm_mulhi_epu16(v, m), shift) : v;
        };
        // The values are below 2^15: signed saturation limits them to 255.
        const __m128i q = _mm_packus_epi16(finish(first, _mm_unpacklo_epi8(pixels, zero)),
                                           finish(second, _mm_unpackhi_epi8(pixels, zero)));
        const __m128i alpha = _mm_set1_epi32(std::int32_t(kAlphaMask));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target),
                         _mm_or_si128(_mm_and_si128(pixels, alpha), _mm_andnot_si128(alpha, q)));
#else
        for (int p = 0; p < 4; ++p) {
            const Wide2 pair = p < 2 ? first : second;
            const int lane = 4 * (p % 2);
            const Wide1 sum{pair[lane], pair[lane + 1], pair[lane + 2], pair[lane + 3]};
            target[p] = (source[p] & kAlphaMask) | Finish1(sum, source[p]);
        }
#endif
    }

    const ReadRows& m_in;
    LaneFinish m_finish;
    bool m_ones = m_finish.box.weight == 1 && m_finish.box.centreExtra == 0;
    int m_n;
    int m_half;
    Span m_columns;
    Span m_inside{};
    std::vector<Wide1> m_vertical;
};

int RowConvolver::Finish(int sum) const
{
    return FinishTable::Finished(sum, m_divisor, m_bias);
}

} // namespace

QImage Convolve(QImage picture, const Kernel& kernel, int divisor, int bias, int marginX, int marginY)
{
    picture = Argb32(std::move(picture));
    if (picture.isNull() || kernel.n <= 0 ||
        kernel.weights.size() != std::size_t(kernel.n) * std::size_t(kernel.n))
        return picture;
    // The sums read the source, never pixels already written: the result is
    // a picture of its own, its unprocessed pixels copied from the source.
    const ReadRows in = Readable(picture);
    const Margins margins(in.Width(), in.Height(), marginX, marginY);
    QImage result = PixelBuffers::NewArgb32(picture.size());
    if (result.isNull()) return picture;
    const WriteRows out = Writable(result);
    const std::int64_t work = std::int64_t(in.Width()) * in.Height() * kernel.n;
    const auto copyUnprocessed = [&in, &out](int y, const RowSpans& spans) {
        int x = 0;
        for (int s = 0; s <= spans.count; ++s) {
            const int end = s < spans.count ? spans.spans[std::size_t(s)].begin : in.Width();
            std::copy(in[y] + x, in[y] + end, out[y] + x);
            if (s < spans.count) x = spans.spans[std::size_t(s)].end;
        }
    };

    const std::optional<BoxForm> box = AsBox(kernel);
    // Rows of the same spans (the top band, the sides between, the bottom
    // band) are run together, each span with sums of its own columns only.
    const auto boxBands = [&](auto convolverOf) {
        ForRowBands(in.Height(), work, [&](int first, int last) {
            for (int y = first; y < last;) {
                const RowSpans spans = margins.SpansOf(y);
                int end = y + 1;
                while (end < last && SameSpans(margins.SpansOf(end), spans))
                    ++end;
                for (int row = y; row < end; ++row)
                    copyUnprocessed(row, spans);
                for (int s = 0; s < spans.count; ++s) {
                    auto convolver = convolverOf(spans.spans[std::size_t(s)]);
                    convolver.Start(y);
                    for (int row = y; row < end; ++row) {
                        if (row > y) convolver.Advance(row);
                        convolver.Store(row, out[row]);
                    }
                }
                y = end;
            }
        });
        return result;
    };
    if (const std::optional<LaneFinish> lanes = box ? LaneFinishOf(*box, divisor, bias) : std::nullopt)
        return boxBands([&](Span columns) { return LaneBoxConvolver(in, *lanes, columns); });
    const std::optional<FinishTable> finish =
        box ? std::optional<FinishTable>(std::in_place, *box, divisor, bias) : std::nullopt;
    if (finish && finish->Usable())
        return boxBands([&](Span columns) { return BoxConvolver(in, *box, *finish, columns); });
    ForRowBands(in.Height(), work, [&](int first, int last) {
        RowConvolver convolver(in, kernel, divisor, bias);
        for (int y = first; y < last; ++y) {
            const RowSpans spans = margins.SpansOf(y);
            copyUnprocessed(y, spans);
            convolver.Run(y, spans, out[y]);
        }
    });
    return result;
}

QImage BlurShadow(QImage picture, int level, int marginX, int marginY)
{
    if (level < 1 || level > 5) return picture;
    const int n = 2 * level + 1;
    return Convolve(std::move(picture), Kernel::Ones(n), n * n, 0, marginX, marginY);
}

} // namespace Convolution
