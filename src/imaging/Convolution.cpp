#include "imaging/Convolution.h"

#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>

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
          m_padded(in.Width() + kernel.n - 1),
          m_planes(std::size_t(kernel.n) * 3 * std::size_t(m_padded)), m_sums(3 * std::size_t(in.Width()))
    {
    }

    void Run(int y, const RowSpans& spans, std::uint32_t* out)
    {
        LoadPlanes(y);
        for (int s = 0; s < spans.count; ++s) {
            Accumulate(spans.spans[std::size_t(s)]);
            Store(spans.spans[std::size_t(s)], out);
        }
    }

private:
    int* Plane(int ky, int channel) { return m_planes.data() + (std::size_t(ky) * 3 + std::size_t(channel)) * std::size_t(m_padded); }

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
                    for (int x = span.begin; x < span.end; ++x) sums[x] += weight * source[x];
                }
            }
        }
    }

    int Finish(int sum) const
    {
        // Integer division toward zero; the double quotient of two ints is
        // never close enough to a whole number to truncate differently.
        const int q = m_divisor == 0 ? sum : int(double(sum) / double(m_divisor));
        return Clamp255(q + m_bias);
    }

    void Store(Span span, std::uint32_t* out) const
    {
        const int w = m_in.Width();
        const int* red = m_sums.data();
        const int* green = red + w;
        const int* blue = green + w;
        for (int x = span.begin; x < span.end; ++x)
            out[x] = WithRgb(out[x], Finish(red[x]), Finish(green[x]), Finish(blue[x]));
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

} // namespace

QImage Convolve(QImage picture, const Kernel& kernel, int divisor, int bias, int marginX, int marginY)
{
    picture = Argb32(std::move(picture));
    if (picture.isNull() || kernel.n <= 0 || kernel.weights.size() != std::size_t(kernel.n) * std::size_t(kernel.n))
        return picture;
    // The sums read this copy of the source, never pixels already written.
    const QImage source = picture;
    const ReadRows in = Readable(source);
    const WriteRows out = Writable(picture);
    const Margins margins(in.Width(), in.Height(), marginX, marginY);
    ForRowBands(in.Height(), std::int64_t(in.Width()) * in.Height() * kernel.n, [&](int first, int last) {
        RowConvolver convolver(in, kernel, divisor, bias);
        for (int y = first; y < last; ++y) convolver.Run(y, margins.SpansOf(y), out[y]);
    });
    return picture;
}

QImage BlurShadow(QImage picture, int level, int marginX, int marginY)
{
    if (level < 1 || level > 5) return picture;
    const int n = 2 * level + 1;
    return Convolve(std::move(picture), Kernel::Ones(n), n * n, 0, marginX, marginY);
}

} // namespace Convolution
