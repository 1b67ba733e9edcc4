#include "imaging/ImageEdgeEffect.h"

#include "imaging/Convolution.h"
#include "imaging/PictureEffect.h"
#include "imaging/PixelRows.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace PixelRows;

// 1 where the polygons cover a pixel, else 0, filled as GDI fills a path
// (alternate rule, no anti-aliasing).
QImage CutMask(int w, int h, const std::vector<EdgeOutlines::Outline>& outlines)
{
    QImage mask(w, h, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    for (const EdgeOutlines::Outline& outline : outlines)
        painter.drawPolygon(outline.data(), int(outline.size()), Qt::OddEvenFill);
    return mask;
}

bool IsCut(const QImage& mask, int x, int y)
{
    return mask.constScanLine(y)[x] != 0;
}

// The shade: the grey with the cut parts in the colour, framed by 3 pixels of
// the colour and blurred along its border only (its inside stays flat).
QImage BlurredShade(const QImage& mask, std::uint32_t colour, std::uint32_t grey, int depth, int dx, int dy,
                    int blurLevel)
{
    const int w = mask.width();
    const int h = mask.height();
    QImage shade(w + 6, h + 6, QImage::Format_ARGB32);
    shade.fill(colour);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(shade.scanLine(y + 3)) + 3;
        for (int x = 0; x < w; ++x)
            row[x] = IsCut(mask, x, y) ? colour : grey;
    }
    if (blurLevel > 0)
        shade = Convolution::BlurShadow(std::move(shade), blurLevel, std::abs(dx) + depth + 15,
                                        std::abs(dy) + depth + 15);
    return shade;
}

QImage WithShadow(const QImage& picture, const QImage& mask, std::uint32_t colour, std::uint32_t grey,
                  int depth, int dx, int dy, int blurLevel)
{
    const int w = picture.width();
    const int h = picture.height();
    QImage result(w + std::abs(dx) + 6, h + std::abs(dy) + 6, QImage::Format_ARGB32);
    result.fill(colour);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(std::max(dx - 3, 0), std::max(dy - 3, 0),
                          BlurredShade(mask, colour, grey, depth, dx, dy, blurLevel));
    }
    // Inside the picture's area the uncut pixels are the picture's own; the
    // cut ones show the shade.
    const int left = std::max(-dx, 0);
    const int top = std::max(-dy, 0);
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        auto* target = reinterpret_cast<std::uint32_t*>(result.scanLine(y + top)) + left;
        for (int x = 0; x < w; ++x) {
            if (!IsCut(mask, x, y)) target[x] = source[x];
        }
    }
    return result;
}

} // namespace

std::vector<EdgeOutlines::Outline> CImageEdgeEffect::Outlines(int style, int width, int height, int depth,
                                                              int edges, std::minstd_rand& random)
{
    switch (style) {
    case EFFECT_TORN_EDGES:
        return EdgeOutlines::Torn(width, height, depth, edges, random);
    case EFFECT_SAWTOOTH_EDGES:
        return EdgeOutlines::Sawtooth(width, height, depth, edges);
    case EFFECT_ZIGZAG_EDGES:
        return EdgeOutlines::Zigzag(width, height, depth, edges);
    case EFFECT_WAVE_EDGES:
        return EdgeOutlines::Wave(width, height, depth, edges);
    default:
        return {};
    }
}

QImage CImageEdgeEffect::Apply(QImage picture, int style, int depth, int edges, COLORREF colour, bool shadow,
                               COLORREF shadowGrey, int dx, int dy, int blurLevel, std::minstd_rand& random)
{
    picture = Argb32(std::move(picture));
    const int w = picture.width();
    const int h = picture.height();
    if (depth <= 0 || picture.isNull() || depth + 5 >= w || depth + 5 >= h) return picture;

    const QImage mask = CutMask(w, h, Outlines(style, w, h, depth, edges, random));
    const std::uint32_t paint = ArgbFromColorRef(colour);
    if (shadow)
        return WithShadow(picture, mask, paint, ArgbFromColorRef(shadowGrey), depth, dx, dy, blurLevel);

    const WriteRows rows = Writable(picture);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = rows[y];
        for (int x = 0; x < w; ++x) {
            if (IsCut(mask, x, y)) row[x] = paint;
        }
    }
    return picture;
}
