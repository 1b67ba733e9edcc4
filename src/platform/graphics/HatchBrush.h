#pragma once

#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"

#include <QtGui/QImage>

namespace Gdiplus {

// An 8x8 two-colour pattern laid in device pixels from the device origin:
// it neither turns nor scales with the world transform, so fills stay
// aligned across repaints. Styles outside 0-52 give InvalidParameter and
// draw as style 0.
class HatchBrush : public Brush {
public:
    HatchBrush(HatchStyle style, const Color& foreColor, const Color& backColor = Color(0xFF000000u));

    HatchStyle GetHatchStyle() const { return m_style; }
    Color GetForegroundColor() const { return m_fore; }
    Color GetBackgroundColor() const { return m_back; }

    std::unique_ptr<Brush> Clone() const override;
    QBrush ToQBrush(const QTransform& worldToDevice) const override;

private:
    HatchStyle m_style;
    Color m_fore;
    Color m_back;
    QImage m_tile;
};

} // namespace Gdiplus
