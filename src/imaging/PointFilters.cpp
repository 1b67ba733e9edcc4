#include "imaging/PointFilters.h"

#include "imaging/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PointFilters {
namespace {

using namespace PixelRows;

// Four pixels in one of the compiler's vectors: the arithmetic operators
// work on each lane, and become the target's vector instructions (or plain
// ones where it has none). Comparisons give -1 in the lanes where they hold.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
// Sixteen channel bytes, the same four pixels byte by byte (B, G, R, A).
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

template <class Vector> Vector LoadLanes(const void* from)
{
    Vector v;
    std::memcpy(&v, from, sizeof v);
    return v;
}
template <class Vector> void StoreLanes(void* to, Vector v)
{
    std::memcpy(to, &v, sizeof v);
}

// The weighted grey of a pixel, limited to 0..255 and truncated, as the
// sum of the three products in doubles (in the order red, green, blue)
// gives it. In whole numbers that is (299 r + 587 g + 114 b) / 1000, except
// where the quotient is whole and the doubles fall just short of it: those
// colours (one b at most for each r and g) are found once and kept, as the
// b of each r and g (256 where there is none).
class GreyTables {
public:
    GreyTables() : m_shortBlue(std::size_t(1) << 16, 256)
    {
        // 114 b = -(299 r + 587 g) (mod 1000) wants an even right side and
        // gives b = half of it times 193 (57 x 193 = 1 mod 500), mod 500.
        for (int r = 0; r < 256; ++r)
            for (int g = 0; g < 256; ++g) {
                const int wanted = (1000 - (299 * r + 587 * g) % 1000) % 1000;
                if (wanted % 2 != 0) continue;
                const int b = wanted / 2 * 193 % 500;
                if (b > 255) continue;
                const double v = kGreyRed * r + kGreyGreen * g + kGreyBlue * b;
                if (int(std::clamp(v, 0.0, 255.0)) != (299 * r + 587 * g + 114 * b) / 1000)
                    m_shortBlue[std::size_t(r << 8 | g)] = std::uint16_t(b);
            }
    }
    int Grey(std::uint32_t p) const
    {
        return (299 * Red(p) + 587 * Green(p) + 114 * Blue(p)) / 1000 - int(Short(p));
    }
    // 1 for the colours whose doubles fall short (their quotient is whole), else 0.
    std::uint32_t Short(std::uint32_t p) const { return m_shortBlue[(p >> 8) & 0xFFFF] == Blue(p) ? 1 : 0; }

private:
    std::vector<std::uint16_t> m_shortBlue; // by r << 8 | g
};

const GreyTables& Greys()
{
    static const GreyTables tables;
    return tables;
}

// v := (299 r + 587 g + 114 b) / 1000 for four pixels; true when that
// quotient is whole for one of them at least.
bool Quotients(Pixels4 p, Pixels4& v)
{
#if defined(__SSE2__)
    // Red and blue, then green, as pairs of 16-bit lanes multiplied and added.
    const __m128i sum =
        _mm_add_epi32(_mm_madd_epi16(__m128i(p & 0x00FF00FFu), _mm_set1_epi32(299 << 16 | 114)),
                      _mm_madd_epi16(__m128i((p >> 8) & 0xFFu), _mm_set1_epi32(587)));
    // sum / 8 is below 2^15, in the low half of each lane; its quotient by
    // 125 is the high half of its product with 2^22 / 125 rounded up, >> 6.
    const __m128i eighths = _mm_srli_epi32(sum, 3);
    const __m128i q = _mm_srli_epi32(_mm_mulhi_epu16(eighths, _mm_set1_epi32(33555)), 6);
    const __m128i whole =
        _mm_and_si128(_mm_cmpeq_epi32(_mm_mullo_epi16(q, _mm_set1_epi32(125)), eighths),
                      _mm_cmpeq_epi32(_mm_and_si128(sum, _mm_set1_epi32(7)), _mm_setzero_si128()));
    v = Pixels4(q);
    return _mm_movemask_epi8(whole) != 0;
#else
    const Pixels4 sum = 299 * ((p >> 16) & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF);
    v = sum / 1000;
    const auto whole = v * 1000 == sum;
    return (whole[0] | whole[1] | whole[2] | whole[3]) != 0;
#endif
}

// target[x] := pixel(source[x], grey) for every pixel of a row, with the grey
// of GreyTables. pixel takes whole numbers or vectors of them alike. Four
// pixels at a time: where the quotient of one of them is whole (greys and a
// few colours), the four are looked up among the colours that fall short.
template <class Pixel> void GreyRow(const std::uint32_t* source, std::uint32_t* target, int w, Pixel pixel)
{
    const GreyTables& greys = Greys();
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const Pixels4 p = LoadLanes<Pixels4>(source + x);
        Pixels4 v;
        if (Quotients(p, v))
            v -= Pixels4{greys.Short(p[0]), greys.Short(p[1]), greys.Short(p[2]), greys.Short(p[3])};
        StoreLanes(target + x, pixel(p, v));
    }
    for (; x < w; ++x)
        target[x] = pixel(source[x], std::uint32_t(greys.Grey(source[x])));
}

// All ones where a is below b, else zero; a and b below 2^31.
template <class Whole> Whole OnesBelow(Whole a, Whole b)
{
    return 0u - ((a - b) >> 31);
}

} // namespace

QImage Grayscale(QImage picture)
{
    return MapPixelRows(std::move(picture), [](const std::uint32_t* source, std::uint32_t* target, int w) {
        GreyRow(source, target, w, [](auto p, auto v) {
            // Kept where red, green and blue are equal: (p ^ p >> 8) & 0xFFFF is zero.
            const auto kept = ~OnesBelow(0u * p, (p ^ (p >> 8)) & 0xFFFF);
            return (p & kept) | (((p & kAlphaMask) | v * 0x010101u) & ~kept);
        });
    });
}

QImage BlackAndWhite(QImage picture, int threshold)
{
    // White from the grey t on.
    const std::uint32_t t = std::uint32_t(std::clamp(threshold, -1, 255) + 1);
    return MapPixelRows(std::move(picture), [t](const std::uint32_t* source, std::uint32_t* target, int w) {
        GreyRow(source, target, w,
                [t](auto p, auto v) { return (p & kAlphaMask) | (~OnesBelow(v, 0u * v + t) & 0x00FFFFFFu); });
    });
}

QImage Invert(QImage picture)
{
    return MapPixels(std::move(picture), [](std::uint32_t p) { return p ^ 0x00FFFFFFu; });
}

QImage Solarize(QImage picture, int threshold)
{
    // Channels from t on are inverted; none when t is 256.
    const int t = std::clamp(threshold, -1, 255) + 1;
    return MapPixelRows(std::move(picture), [t](const std::uint32_t* source, std::uint32_t* target, int w) {
        const auto solarize = [t](std::uint32_t p) {
            std::uint32_t flip = 0;
            for (int shift = 0; shift < 24; shift += 8)
                if (int((p >> shift) & 0xFF) >= t) flip |= 0xFFu << shift;
            return p ^ flip;
        };
        int x = 0;
        if (t < 256) {
            // Colour bytes (not alpha) at or above t, sixteen at a time.
            const Bytes16 colour = Bytes16(Pixels4{} + 0x00FFFFFFu);
            const Bytes16 from = Bytes16{} + std::uint8_t(t);
            for (; x + 4 <= w; x += 4) {
                const Bytes16 c = LoadLanes<Bytes16>(source + x);
                StoreLanes(target + x, c ^ (Bytes16(c >= from) & colour));
            }
        }
        for (; x < w; ++x)
            target[x] = solarize(source[x]);
    });
}

} // namespace PointFilters
