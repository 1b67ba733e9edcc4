/*
 * A brush that paints a single colour, held by value, so changing the colour of a clone leaves its
 * source as it was.
 */
#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"

namespace Gdiplus {

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}

    Status SetColor(const Color& color);
    Color GetColor() const { return m_color; }

    std::unique_ptr<Brush> Clone() const override;
    QBrush ToQBrush(const QTransform& worldToDevice) const override;

private:
    Color m_color;
};

} // namespace Gdiplus
