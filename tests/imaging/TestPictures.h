/*
 * Builds ARGB32 pictures in memory, the same on each run, and flattens a picture into bytes so
 * that two can be compared whole.
 */
#pragma once

#include <QtGui/QImage>

#include <cstdint>
#include <random>

// Small pictures for the filter tests.
namespace TestPictures {

inline QImage Uniform(int w, int h, QRgb argb)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(argb);
    return image;
}

// Every pixel different: repeatable noise over all four channels.
inline QImage Noise(int w, int h, unsigned seed = 7)
{
    std::minstd_rand random(seed);
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        // One draw stays below 2^31 and never sets the top bit of alpha, so a second, shifted up
        // by 16, is mixed in.
        for (int x = 0; x < w; ++x)
            row[x] = std::uint32_t(random()) ^ (std::uint32_t(random()) << 16);
    }
    return image;
}

// A photo-like picture: smooth colour gradients with a few shapes, opaque.
inline QImage Scene(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The max keeps a picture one pixel wide from dividing by zero.
            const int r = 255 * x / std::max(w - 1, 1);
            const int g = 255 * y / std::max(h - 1, 1);
            const int dx = x - w / 2;
            const int dy = y - h / 3;
            const int b = (dx * dx + dy * dy < (h / 4) * (h / 4)) ? 230 : 60;
            row[x] = qRgba(r, g, b, 255);
        }
    }
    return image;
}

// Joins the rows without padding. The size is not recorded, so compare sizes separately where they
// may differ.
inline QByteArray Bytes(const QImage& image)
{
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

} // namespace TestPictures
