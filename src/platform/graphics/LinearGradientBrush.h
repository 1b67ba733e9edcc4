#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/RectF.h"

#include <QtGui/QGradientStops>

namespace Gdiplus {

// A two-colour gradient over a rectangle, tiled beyond it. The modes run
// left to right, top to bottom, top-left to bottom-right and top-right to
// bottom-left; the diagonal modes keep the rectangle's other two corners on
// the middle colour, whatever its proportions.
class LinearGradientBrush : public Brush {
public:
    LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, LinearGradientMode mode);

    // The colour runs linearly from colour 1 at both ends to colour 2 (scaled
    // by scale) at focus, a fraction 0-1 across the rectangle.
    Status SetBlendTriangularShape(float focus, float scale = 1.0f);

    RectF GetRectangle() const { return m_rect; }
    LinearGradientMode GetMode() const { return m_mode; }

    std::unique_ptr<Brush> Clone() const override;
    QBrush ToQBrush(const QTransform& worldToDevice) const override;
    bool SmoothTexture() const override { return true; }

private:
    RectF m_rect;
    Color m_color1;
    Color m_color2;
    LinearGradientMode m_mode;
    QGradientStops m_stops;
};

} // namespace Gdiplus
