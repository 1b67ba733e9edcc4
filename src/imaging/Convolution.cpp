#include "imaging/Convolution.h"

#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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
    const std::optional<FinishTable> finish =
        box ? std::optional<FinishTable>(std::in_place, *box, divisor, bias) : std::nullopt;
    if (finish && finish->Usable()) {
        // Rows of the same spans (the top band, the sides between, the
        // bottom band) are run together, each span with sums of its own
        // columns only.
        ForRowBands(in.Height(), work, [&](int first, int last) {
            for (int y = first; y < last;) {
                const RowSpans spans = margins.SpansOf(y);
                int end = y + 1;
                while (end < last && SameSpans(margins.SpansOf(end), spans))
                    ++end;
                for (int row = y; row < end; ++row)
                    copyUnprocessed(row, spans);
                for (int s = 0; s < spans.count; ++s) {
                    BoxConvolver convolver(in, *box, *finish, spans.spans[std::size_t(s)]);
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
    }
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
