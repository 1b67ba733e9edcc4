/*
 * Rewrites the pixels in bands along a picture's sides, either fading them towards a colour or
 * lightening and darkening them into a bevel. Both entry points convert the picture with Argb32,
 * return early on a null one, turn the percentage into a band in pixels and change that band
 * through ForColumns, row by row. The passes for the sides run one after another on the same rows,
 * so where bands overlap a later pass works on what an earlier one wrote.
 */
#include "imaging/EdgeFades.h"

#include "imaging/PixelRows.h"

#include <algorithm>

namespace EdgeFades {
namespace {

using namespace PixelRows;

// The step of each channel value towards the target over a band:
// q = (target - value) / band in single precision, for every value.
class FadeSteps {
public:
    FadeSteps(const int target[3], int band)
    {
        // The band must be above 0, which FadeEdges tests before it builds the table. Looking the
        // step up by channel value spares the pixel loops a division.
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 256; ++v)
                m_q[c][std::size_t(v)] = float(target[c] - v) / float(band);
    }
    // Each channel c of p moved by trunc(q(c) x d).
    std::uint32_t Fade(std::uint32_t p, int d) const
    {
        const float fd = float(d);
        const int r = Red(p);
        const int g = Green(p);
        const int b = Blue(p);
        // The cast drops the fraction, so a change rounds towards 0. Value 200, target 0 and band
        // 50 give a step of -4; at distance 25 the result is 200 - 100 = 100.
        return WithRgb(p, Clamp255(r + int(m_q[0][std::size_t(r)] * fd)),
                       Clamp255(g + int(m_q[1][std::size_t(g)] * fd)),
                       Clamp255(b + int(m_q[2][std::size_t(b)] * fd)));
    }

private:
    float m_q[3][256];
};

// Adds delta (negative to darken) to red, green and blue.
std::uint32_t Shade(std::uint32_t p, int delta)
{
    return WithRgb(p, Clamp255(Red(p) + delta), Clamp255(Green(p) + delta), Clamp255(Blue(p) + delta));
}

// Columns [begin, end) of one row, limited to the picture.
template <class Op> void ForColumns(std::uint32_t* row, int width, int begin, int end, Op op)
{
    for (int x = std::max(begin, 0); x < std::min(end, width); ++x)
        row[x] = op(row[x], x);
}

} // namespace

QImage FadeEdges(QImage picture, int percent, int edges, COLORREF colour)
{
    picture = Argb32(std::move(picture));
    if (picture.isNull()) return picture;
    const WriteRows rows = Writable(picture);
    const int w = rows.Width();
    const int h = rows.Height();
    // The product is taken in 64 bits because width times percent could overflow an int. The clamp
    // makes a negative percent an empty band and limits one above 100 to the whole side.
    const int bandW = std::clamp(int(std::int64_t(w) * percent / 100), 0, w);
    const int bandH = std::clamp(int(std::int64_t(h) * percent / 100), 0, h);
    const int target[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};

    if ((edges & (EDGE_LEFT | EDGE_RIGHT)) && bandW > 0) {
        const FadeSteps steps(target, bandW);
        if (edges & EDGE_RIGHT) {
            // Distances grow from 0 at the band's inner column to bandW - 1 at the picture's last
            // one. The left pass instead counts from bandW at column 0 down to 1.
            for (int y = 0; y < h; ++y)
                ForColumns(rows[y], w, w - bandW, w,
                           [&](std::uint32_t p, int x) { return steps.Fade(p, x - (w - bandW)); });
        }
        if (edges & EDGE_LEFT) {
            for (int y = 0; y < h; ++y)
                ForColumns(rows[y], w, 0, bandW,
                           [&](std::uint32_t p, int x) { return steps.Fade(p, bandW - x); });
        }
    }
    if ((edges & (EDGE_TOP | EDGE_BOTTOM)) && bandH > 0) {
        const FadeSteps steps(target, bandH);
        if (edges & EDGE_BOTTOM) {
            for (int y = h - bandH; y < h; ++y)
                ForColumns(rows[y], w, 0, w,
                           [&](std::uint32_t p, int) { return steps.Fade(p, y - (h - bandH)); });
        }
        if (edges & EDGE_TOP) {
            for (int y = 0; y < bandH; ++y)
                ForColumns(rows[y], w, 0, w, [&](std::uint32_t p, int) { return steps.Fade(p, bandH - y); });
        }
    }
    return picture;
}

QImage SoftEdges(QImage picture, int percent)
{
    picture = Argb32(std::move(picture));
    if (picture.isNull()) return picture;
    const WriteRows rows = Writable(picture);
    const int w = rows.Width();
    const int h = rows.Height();
    const int band = std::clamp(int(std::int64_t(std::min(w, h)) * percent / 100), 0, std::min(w, h));
    if (band == 0) return picture;
    // A band of 0 has to return before this division. With a band of 10, s is 12.8, so distance 5
    // changes a channel by 64 and distance 1 by 12.
    const float s = kBevelStrength / float(band);
    const auto change = [s](int d) { return int(s * float(d)); };

    // Right: darker, mitred into the top and bottom bands.
    for (int y = 0; y < h; ++y) {
        // The inset o makes the right band start at w - y in the top rows and at w - (h - y) in
        // the bottom rows, exactly where the top and bottom passes end. Bands of up to half the
        // shorter side therefore shade no pixel twice.
        const int o = y < band ? band - y : (y > h - band ? y - (h - band) : 0);
        ForColumns(rows[y], w, w - band + o, w,
                   [&](std::uint32_t p, int x) { return Shade(p, -change(x - (w - band))); });
    }
    // Bottom: darker.
    for (int y = std::max(h - band, 0); y < h; ++y)
        ForColumns(rows[y], w, h - y, w - (h - y),
                   [&](std::uint32_t p, int) { return Shade(p, -change(y - (h - band))); });
    // Left: lighter.
    for (int y = 0; y < h; ++y) {
        const int p = y <= band ? band - y : (y > h - band ? y - (h - band) : 0);
        ForColumns(rows[y], w, 0, band - p,
                   [&](std::uint32_t px, int x) { return Shade(px, change(band - x)); });
    }
    // Top: lighter.
    for (int y = 0; y < band; ++y)
        ForColumns(rows[y], w, y, w - y, [&](std::uint32_t p, int) { return Shade(p, change(band - y)); });
    return picture;
}

} // namespace EdgeFades
