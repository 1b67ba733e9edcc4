/*
 * Paints the decorative edges of a picture by way of a mask. Apply converts the picture to 32-bit
 * ARGB, has the outlines of the style drawn into a mask of the same size, and overwrites the
 * masked pixels with the colour. With a shadow the same mask is used twice: BlurredShade makes a
 * framed silhouette from it, and WithShadow layers the colour, that shade and the uncut pixels.
 * Mask and picture share their coordinates, so both are read with the same row and column.
 */
#include "imaging/ImageEdgeEffect.h"

#include "imaging/Convolution.h"
#include "imaging/PictureEffect.h"
#include "imaging/PixelBuffers.h"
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
    // A new QImage has undefined contents, and the polygons write only the cut pixels.
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    // Each outline is drawn separately, so a corner where two sides overlap stays cut. As one path
    // under the odd-even rule, the overlap would count as outside.
    for (const EdgeOutlines::Outline& outline : outlines)
        painter.drawPolygon(outline.data(), int(outline.size()), Qt::OddEvenFill);
    return mask;
}

// The mask's rows, taken once: bytes, non-zero where the pixel is cut.
using CutRows = Rows<const uchar>;

// The rows point into the mask's own memory, so the mask must outlive them and stay unmodified.
CutRows Cuts(const QImage& mask)
{
    return CutRows(mask.constBits(), mask.bytesPerLine(), mask.width(), mask.height());
}

// The shade: the grey with the cut parts in the colour, framed by 3 pixels of
// the colour and blurred along its border only (its inside stays flat).
QImage BlurredShade(const QImage& mask, std::uint32_t colour, std::uint32_t grey, int depth, int dx, int dy,
                    int blurLevel)
{
    const int w = mask.width();
    const int h = mask.height();
    const CutRows cuts = Cuts(mask);
    // The frame adds 3 pixels on each side, so mask pixel (x, y) lands at (x + 3, y + 3) in the
    // shade.
    QImage shade = PixelBuffers::NewArgb32(QSize(w + 6, h + 6));
    if (shade.isNull()) return shade;
    const WriteRows rows = Writable(shade);
    for (int y = 0; y < h + 6; ++y) {
        std::uint32_t* row = rows[y];
        if (y < 3 || y >= h + 3) {
            std::fill(row, row + w + 6, colour);
            continue;
        }
        const uchar* cut = cuts[y - 3];
        std::fill(row, row + 3, colour);
        for (int x = 0; x < w; ++x)
            row[x + 3] = cut[x] != 0 ? colour : grey;
        std::fill(row + w + 3, row + w + 6, colour);
    }
    // The border sizes grow with the offset and the depth: dx 5 and depth 10 give 30. Level 0
    // leaves the silhouette sharp.
    if (blurLevel > 0)
        shade = Convolution::BlurShadow(std::move(shade), blurLevel, std::abs(dx) + depth + 15,
                                        std::abs(dy) + depth + 15);
    return shade;
}

// The colour, over it the shade at (max(dx - 3, 0), max(dy - 3, 0)) (whose
// pixels are all opaque, so it replaces what it covers), and over that the
// uncut pixels of the picture at (max(-dx, 0), max(-dy, 0)); row by row.
// Only the composition's top-left part of the given size is made.
QImage WithShadow(const QImage& picture, const QImage& mask, std::uint32_t colour, std::uint32_t grey,
                  int depth, int dx, int dy, int blurLevel, QSize size)
{
    const int w = picture.width();
    const int h = picture.height();
    const QImage shade = BlurredShade(mask, colour, grey, depth, dx, dy, blurLevel);
    QImage result = PixelBuffers::NewArgb32(size);
    // If either buffer cannot be made, the picture is returned without its edges cut.
    if (shade.isNull() || result.isNull()) return picture;
    const ReadRows shades = Readable(shade);
    const ReadRows source = Readable(picture);
    const CutRows cuts = Cuts(mask);
    const WriteRows target = Writable(result);
    const int width = target.Width();
    // The 3 taken off make up for the shade's frame: with dx 5 the shade starts at column 2 and
    // its silhouette at column 5.
    const int shadeLeft = std::max(dx - 3, 0);
    const int shadeTop = std::max(dy - 3, 0);
    // The limit matters when the result keeps the picture's size: for width 100 and dx 5 the shade
    // would span columns 2 to 108 and is cut at 100.
    const int shadeRight = std::min(shadeLeft + shades.Width(), width);
    const int left = std::max(-dx, 0);
    const int top = std::max(-dy, 0);
    // The picture's columns inside the result.
    const int shown = std::clamp(width - left, 0, w);
    // A row's result depends on its own y alone, so the bands can be worked in any order.
    ForRowBands(target.Height(), std::int64_t(width) * target.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            std::uint32_t* row = target[y];
            const int s = y - shadeTop;
            if (s < 0 || s >= shades.Height()) {
                std::fill(row, row + width, colour);
            } else {
                std::fill(row, row + shadeLeft, colour);
                std::copy(shades[s], shades[s] + (shadeRight - shadeLeft), row + shadeLeft);
                std::fill(row + shadeRight, row + width, colour);
            }
            const int p = y - top;
            // Rows beside the picture keep the colour and shade just written.
            if (p < 0 || p >= h) continue;
            const uchar* cut = cuts[p];
            const std::uint32_t* pixels = source[p];
            std::uint32_t* inside = row + left;
            // Cut pixels are skipped, which lets the shade show through. The others are copied,
            // not blended, so a translucent pixel replaces the shade and keeps its alpha.
            for (int x = 0; x < shown; ++x)
                if (cut[x] == 0) inside[x] = pixels[x];
        }
    });
    return result;
}

} // namespace

// Only torn edges advance the random generator. An unknown style yields no polygons, so the mask
// stays empty and nothing is cut.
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
                               COLORREF shadowGrey, int dx, int dy, int blurLevel, std::minstd_rand& random,
                               bool keepSize)
{
    picture = Argb32(std::move(picture));
    const int w = picture.width();
    const int h = picture.height();
    // Both sides must exceed depth + 5: at depth 10 a picture 15 pixels wide is returned uncut and
    // one of 16 is processed. The conversion comes first, so an uncut picture may still have
    // changed its pixel format.
    if (depth <= 0 || picture.isNull() || depth + 5 >= w || depth + 5 >= h) return picture;

    const QImage mask = CutMask(w, h, Outlines(style, w, h, depth, edges, random));
    const std::uint32_t paint = ArgbFromColorRef(colour);
    if (shadow) {
        // A 100 x 80 picture with offsets of 5 becomes 111 x 91, unless its size is kept.
        const QSize size = keepSize ? picture.size() : QSize(w + std::abs(dx) + 6, h + std::abs(dy) + 6);
        return WithShadow(picture, mask, paint, ArgbFromColorRef(shadowGrey), depth, dx, dy, blurLevel, size);
    }

    const WriteRows rows = Writable(picture);
    const CutRows cuts = Cuts(mask);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = rows[y];
        const uchar* cut = cuts[y];
        for (int x = 0; x < w; ++x)
            if (cut[x] != 0) row[x] = paint;
    }
    return picture;
}
