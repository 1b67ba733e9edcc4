#include "imaging/EdgeFades.h"

#include "imaging/PixelRows.h"

#include <algorithm>

namespace EdgeFades {
namespace {

using namespace PixelRows;

// Moves each channel of p by trunc(q x d) towards the target, q being
// (target - channel) / band in single precision.
std::uint32_t Fade(std::uint32_t p, const int target[3], int band, int d)
{
    const int channels[3] = {Red(p), Green(p), Blue(p)};
    int out[3];
    for (int c = 0; c < 3; ++c) {
        const float q = float(target[c] - channels[c]) / float(band);
        out[c] = Clamp255(channels[c] + int(q * float(d)));
    }
    return WithRgb(p, out[0], out[1], out[2]);
}

// Adds delta (negative to darken) to red, green and blue.
std::uint32_t Shade(std::uint32_t p, int delta)
{
    return WithRgb(p, Clamp255(Red(p) + delta), Clamp255(Green(p) + delta), Clamp255(Blue(p) + delta));
}

// Columns [begin, end) of one row, limited to the picture.
template <class Op>
void ForColumns(std::uint32_t* row, int width, int begin, int end, Op op)
{
    for (int x = std::max(begin, 0); x < std::min(end, width); ++x) row[x] = op(row[x], x);
}

} // namespace

QImage FadeEdges(QImage picture, int percent, int edges, COLORREF colour)
{
    picture = Argb32(std::move(picture));
    if (picture.isNull()) return picture;
    const WriteRows rows = Writable(picture);
    const int w = rows.Width();
    const int h = rows.Height();
    const int bandW = std::clamp(int(std::int64_t(w) * percent / 100), 0, w);
    const int bandH = std::clamp(int(std::int64_t(h) * percent / 100), 0, h);
    const int target[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};

    if ((edges & EDGE_RIGHT) && bandW > 0) {
        for (int y = 0; y < h; ++y)
            ForColumns(rows[y], w, w - bandW, w,
                       [&](std::uint32_t p, int x) { return Fade(p, target, bandW, x - (w - bandW)); });
    }
    if ((edges & EDGE_LEFT) && bandW > 0) {
        for (int y = 0; y < h; ++y)
            ForColumns(rows[y], w, 0, bandW, [&](std::uint32_t p, int x) { return Fade(p, target, bandW, bandW - x); });
    }
    if ((edges & EDGE_BOTTOM) && bandH > 0) {
        for (int y = h - bandH; y < h; ++y)
            ForColumns(rows[y], w, 0, w,
                       [&](std::uint32_t p, int) { return Fade(p, target, bandH, y - (h - bandH)); });
    }
    if ((edges & EDGE_TOP) && bandH > 0) {
        for (int y = 0; y < bandH; ++y)
            ForColumns(rows[y], w, 0, w, [&](std::uint32_t p, int) { return Fade(p, target, bandH, bandH - y); });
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
    const float s = kBevelStrength / float(band);
    const auto change = [s](int d) { return int(s * float(d)); };

    // Right: darker, mitred into the top and bottom bands.
    for (int y = 0; y < h; ++y) {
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
        ForColumns(rows[y], w, 0, band - p, [&](std::uint32_t px, int x) { return Shade(px, change(band - x)); });
    }
    // Top: lighter.
    for (int y = 0; y < band; ++y)
        ForColumns(rows[y], w, y, w - y, [&](std::uint32_t p, int) { return Shade(p, change(band - y)); });
    return picture;
}

} // namespace EdgeFades
