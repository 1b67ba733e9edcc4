#pragma once

#include "elements/ElementKind.h"
#include "platform/core/ColorTypes.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PointF.h"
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

// Fills one figure chosen by the kind with the brush of the fill style:
// 102 the rectangle, 103 its inscribed ellipse, 105 the diamond of its side
// midpoints, 108 the triangle of its top midpoint and bottom corners, 120
// the polygon of the points, 107 and 201-211 the path; other kinds nothing.
// The rectangle is also the frame of the gradients. Styles outside 0-42
// fill in colour 1; style 0 fills nothing.
void FillShape(Gdiplus::Graphics* graphics, const Gdiplus::RectF* rect, int fillStyle, ARGB color1,
               ARGB color2, int kind, const Gdiplus::PointF* points, int count,
               const Gdiplus::GraphicsPath* path);
void FillShape(Gdiplus::Graphics& graphics, const Gdiplus::RectF& rect, int fillStyle, ARGB color1,
               ARGB color2, int kind, const Gdiplus::PointF* points = nullptr, int count = 0,
               const Gdiplus::GraphicsPath* path = nullptr);
