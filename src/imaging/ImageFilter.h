#pragma once

#include "imaging/Convolution.h"
#include "imaging/ToneTables.h"
#include "platform/core/ColorTypes.h"

#include <QtGui/QImage>

// The pixel arithmetic of the picture effects, one operation per effect,
// each changing the picture it is given. The operations are thin: the work
// is done by the filter families (ToneTables, PointFilters, Emboss,
// Convolution, EdgeFades). No operation changes alpha.
class CImageFilter {
public:
    void Brightness(QImage* picture, int amount);
    void Contrast(QImage* picture, int amount);
    void ColorBalance(QImage* picture, int red, int green, int blue);
    // Red, green and blue through the table of the last brightness or contrast.
    void ApplyLookupTable(QImage* picture) const;
    void Grayscale(QImage* picture) const;
    void BlackAndWhite(QImage* picture, int threshold) const;
    void Invert(QImage* picture) const;
    void Solarize(QImage* picture, int threshold) const;
    void Emboss(QImage* picture, int offset) const;
    void Convolve(QImage* picture, const Convolution::Kernel& kernel, int divisor, int bias, int marginX = -1,
                  int marginY = -1) const;
    void FadeEdges(QImage* picture, int percent, int edges, COLORREF colour) const;
    void SoftEdges(QImage* picture, int percent) const;

private:
    ToneTables::ChannelTable m_table{};
};
