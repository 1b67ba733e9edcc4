/*
 * Describes an outline by colour, width and dash style and turns it into a QPen on request.
 * Setters refuse bad values by leaving the field untouched and recording the error through Keep,
 * and GetLastStatus hands that error out once.
 */
#include "platform/graphics/Pen.h"

#include <QtCore/QList>

namespace Gdiplus {

Pen::Pen(const Color& color, float width, Unit unit) : m_color(color), m_width(width)
{
    // A constructor has no return value, so a bad argument is recorded for GetLastStatus and the
    // object stays usable: a width of -2 becomes 0.
    if (width < 0 || unit != UnitWorld) Keep(InvalidParameter);
    if (width < 0) m_width = 0;
}

Status Pen::Keep(Status s) const
{
    // Ok is not stored, so an earlier error outlives later successful calls until it is read.
    if (s != Ok) m_lastStatus = s;
    return s;
}

Status Pen::GetLastStatus() const
{
    const Status s = m_lastStatus;
    m_lastStatus = Ok;
    return s;
}

Status Pen::SetColor(const Color& color)
{
    m_color = color;
    return Ok;
}

Status Pen::SetWidth(float width)
{
    if (width < 0) return Keep(InvalidParameter);
    m_width = width;
    return Ok;
}

Status Pen::SetDashStyle(DashStyle style)
{
    // The cast selects the int overload, which holds the range check; without it this would call
    // itself.
    return SetDashStyle(int(style));
}

Status Pen::SetDashStyle(int style)
{
    if (style < DashStyleSolid || style > DashStyleDashDotDot) return Keep(InvalidParameter);
    m_dashStyle = DashStyle(style);
    return Ok;
}

QPen Pen::ToQPen() const
{
    // Width 0 is Qt's cosmetic pen: one device pixel whatever the transform.
    QPen pen(m_color.ToQColor(), qreal(m_width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Dash and gap lengths in multiples of the width, as Qt counts them too.
    switch (m_dashStyle) {
    case DashStyleSolid:
        break;
    case DashStyleDash:
        pen.setDashPattern({3, 1});
        break;
    case DashStyleDot:
        pen.setDashPattern({1, 1});
        break;
    case DashStyleDashDot:
        // Entries alternate dash and gap: at width 2 this is a dash of 6, a gap of 2, a dot of 2
        // and a gap of 2.
        pen.setDashPattern({3, 1, 1, 1});
        break;
    case DashStyleDashDotDot:
        pen.setDashPattern({3, 1, 1, 1, 1, 1});
        break;
    }
    return pen;
}

} // namespace Gdiplus
