#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/RectF.h"

namespace Gdiplus {
class Graphics;
}

// The 43 fill styles of closed elements.
enum FillStyle : int {
    FILL_NONE = 0,
    FILL_SOLID = 1,
    FILL_HATCH_FIRST = 2,
    FILL_HATCH_LAST = 24,
    FILL_LINEAR_FIRST = 25,
    FILL_LINEAR_LAST = 36,
    FILL_RADIAL = 37,
    FILL_PATH_FIRST = 38,
    FILL_PATH_LAST = 42,
    FILL_STYLE_COUNT = 43,
};

// Fills the figure with the brush of the fill style. The rectangle is the
// frame of the gradients (the element's placed rectangle). Styles outside
// 0-42 fill in colour 1; style 0, or no figure, fills nothing.
void FillShape(Gdiplus::Graphics* graphics, const Gdiplus::RectF* rect, int fillStyle, ARGB color1,
               ARGB color2, const Gdiplus::GraphicsPath* figure);
void FillShape(Gdiplus::Graphics& graphics, const Gdiplus::RectF& rect, int fillStyle, ARGB color1,
               ARGB color2, const Gdiplus::GraphicsPath& figure);
