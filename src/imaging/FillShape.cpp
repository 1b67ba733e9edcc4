/*
 * Turns a fill style number into a brush and fills a path with it. The reference overload forwards
 * to the pointer overload, which turns away null arguments and style 0, lets MakeBrush choose the
 * brush by the range the style falls in, and fills the figure. A new brush is made for each call
 * and released when it ends. The rectangle only shapes the gradients, so solid and hatched fills
 * do not depend on it.
 */
#include "imaging/FillShape.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/HatchBrush.h"
#include "platform/graphics/LinearGradientBrush.h"
#include "platform/graphics/PathGradientBrush.h"
#include "platform/graphics/SolidBrush.h"

#include <array>
#include <memory>

using namespace Gdiplus;

namespace {

// The hatch of each of the styles 2-24, in order.
constexpr std::array<HatchStyle, FILL_HATCH_LAST - FILL_HATCH_FIRST + 1> kHatches = {
    HatchStyleSmallCheckerBoard, HatchStyleSolidDiamond,  HatchStyle05Percent,     HatchStyle20Percent,
    HatchStyle30Percent,         HatchStyleHorizontal,    HatchStyleVertical,      HatchStyleForwardDiagonal,
    HatchStyleBackwardDiagonal,  HatchStyleCross,         HatchStyleDiagonalCross, HatchStyleDashedHorizontal,
    HatchStyleDashedVertical,    HatchStyleSmallConfetti, HatchStyleZigZag,        HatchStyleHorizontalBrick,
    HatchStyleDiagonalBrick,     HatchStyleWeave,         HatchStylePlaid,         HatchStyleDottedGrid,
    HatchStyleDottedDiamond,     HatchStyleShingle,       HatchStyleSphere,
};

// The blended linear styles run out to the second colour at the middle and back.
constexpr float kBlendFocus = 0.5f;

// Styles 25-36 come in threes per gradient mode: second colour to first,
// the same blended, first colour to second.
std::unique_ptr<Brush> LinearBrush(const RectF& rect, int style, ARGB color1, ARGB color2)
{
    // Style 30 gives index 5, so mode 1 and variant 2, which runs from colour 1 to colour 2. The
    // twelve styles keep the mode within 0-3.
    const int index = style - FILL_LINEAR_FIRST;
    const auto mode = LinearGradientMode(index / 3);
    const int variant = index % 3;
    const bool reversed = variant == 2;
    auto brush = std::make_unique<LinearGradientBrush>(rect, Color(reversed ? color1 : color2),
                                                       Color(reversed ? color2 : color1), mode);
    // Variant 1 has the colour order of variant 0, so it starts at colour 2, reaches colour 1
    // halfway and returns to colour 2.
    if (variant == 1) brush->SetBlendTriangularShape(kBlendFocus, 1.0f);
    return brush;
}

// Styles 38-41 put the centre on a corner, clockwise from the top left; 37 and 42 reach the
// default and use the middle.
PointF PathCentre(const RectF& r, int style)
{
    switch (style) {
    case 38:
        return {r.X, r.Y};
    case 39:
        return {r.X + r.Width, r.Y};
    case 40:
        return {r.X + r.Width, r.Y + r.Height};
    case 41:
        return {r.X, r.Y + r.Height};
    default:
        return {r.X + r.Width / 2, r.Y + r.Height / 2};
    }
}

// Styles 37-42: centre colour 2, surround colour 1, over the inscribed
// ellipse (37) or the rectangle.
std::unique_ptr<Brush> PathBrush(const RectF& rect, int style, ARGB color1, ARGB color2)
{
    GraphicsPath outline;
    if (style == FILL_RADIAL)
        outline.AddEllipse(rect);
    else
        outline.AddRectangle(rect);
    auto brush = std::make_unique<PathGradientBrush>(&outline);
    brush->SetCenterPoint(PathCentre(rect, style));
    brush->SetCenterColor(Color(color2));
    const Color surround(color1);
    // The count is passed by address, so it needs a variable. One colour serves the whole outline.
    int count = 1;
    brush->SetSurroundColors(&surround, &count);
    return brush;
}

// The ranges adjoin without gaps from 2 to 42, and what none of them takes becomes solid. The
// hatch is drawn in colour 2 on a ground of colour 1; its range check also keeps the table index
// within 0-22.
std::unique_ptr<Brush> MakeBrush(const RectF& rect, int style, ARGB color1, ARGB color2)
{
    if (style >= FILL_HATCH_FIRST && style <= FILL_HATCH_LAST)
        return std::make_unique<HatchBrush>(kHatches[size_t(style - FILL_HATCH_FIRST)], Color(color2),
                                            Color(color1));
    if (style >= FILL_LINEAR_FIRST && style <= FILL_LINEAR_LAST)
        return LinearBrush(rect, style, color1, color2);
    if (style >= FILL_RADIAL && style <= FILL_PATH_LAST) return PathBrush(rect, style, color1, color2);
    return std::make_unique<SolidBrush>(Color(color1));
}

} // namespace

void FillShape(Graphics* graphics, const RectF* rect, int fillStyle, ARGB color1, ARGB color2,
               const GraphicsPath* figure)
{
    // The rectangle is required for solid and hatched styles too, although their brushes ignore
    // it.
    if (!graphics || !rect || !figure || fillStyle == FILL_NONE) return;
    const std::unique_ptr<Brush> brush = MakeBrush(*rect, fillStyle, color1, color2);
    graphics->FillPath(brush.get(), figure);
}

void FillShape(Graphics& graphics, const RectF& rect, int fillStyle, ARGB color1, ARGB color2,
               const GraphicsPath& figure)
{
    FillShape(&graphics, &rect, fillStyle, color1, color2, &figure);
}
