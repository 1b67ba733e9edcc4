#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsTypes.h"

#include <QtGui/QPen>

namespace Gdiplus {

// An outline pen: width in world units (0 draws one device pixel wide;
// other units are refused with InvalidParameter),
// flat caps, mitred joins.
class Pen {
public:
    explicit Pen(const Color& color, float width = 1.0f, Unit unit = UnitWorld);

    Status SetColor(const Color& color);
    Color GetColor() const { return m_color; }
    Status SetWidth(float width);
    float GetWidth() const { return m_width; }
    // Values outside 0-4 are refused with InvalidParameter and leave the style.
    Status SetDashStyle(DashStyle style);
    // The same for a style as files keep it, which can be any number (made
    // into a DashStyle first, a number outside 0-4 would be undefined).
    Status SetDashStyle(int style);
    DashStyle GetDashStyle() const { return m_dashStyle; }
    Status GetLastStatus() const;

    QPen ToQPen() const;

private:
    Status Keep(Status s) const;

    Color m_color;
    float m_width;
    DashStyle m_dashStyle = DashStyleSolid;
    mutable Status m_lastStatus = Ok;
};

} // namespace Gdiplus
