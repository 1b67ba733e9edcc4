#pragma once

#include "imaging/EdgeOutlines.h"
#include "platform/core/ColorTypes.h"

#include <QtGui/QImage>

#include <random>

// Cuts a decorative outline (torn, saw-tooth, zigzag or wave) into chosen
// sides of a picture, optionally with a soft drop shadow. The cut-away parts
// are painted over directly on the ARGB pixels: without a shadow in the
// colour, with one in the shadow composition. Pixels outside the cut keep
// their colour and alpha.
class CImageEdgeEffect {
public:
    // The shadow the picture effects use.
    static constexpr COLORREF kShadowGrey = 0x6F6F6F;
    static constexpr int kShadowOffset = 5;
    static constexpr int kShadowBlurLevel = 2;

    // style is the effect id (2027 torn, 2028 saw-tooth, 2029 zigzag, 2030
    // wave), depth in pixels, edges the EdgeFlag sides. Without the shadow the
    // result has the picture's size; with it the composition is
    // (width + |dx| + 6) x (height + |dy| + 6), the picture at
    // (max(-dx, 0), max(-dy, 0)) and its shadow offset by (dx, dy). A depth
    // of 0 or one that leaves less than 6 pixels of width or height returns
    // the picture unchanged. Torn edges draw their offsets from random.
    // keepSize makes only the composition's top-left part of the picture's
    // size, for a picture that keeps its size.
    static QImage Apply(QImage picture, int style, int depth, int edges, COLORREF colour, bool shadow,
                        COLORREF shadowGrey, int dx, int dy, int blurLevel, std::minstd_rand& random,
                        bool keepSize = false);

    // The polygons of a style, in the order left, top, right, bottom.
    static std::vector<EdgeOutlines::Outline> Outlines(int style, int width, int height, int depth, int edges,
                                                       std::minstd_rand& random);
};
