/*
 * Supplies one flat colour as a Qt brush, ignoring the transform because a uniform colour has
 * nothing to move or scale.
 */
#include "platform/graphics/SolidBrush.h"

namespace Gdiplus {

Status SolidBrush::SetColor(const Color& color)
{
    m_color = color;
    return Ok;
}

std::unique_ptr<Brush> SolidBrush::Clone() const
{
    return std::make_unique<SolidBrush>(*this);
}

QBrush SolidBrush::ToQBrush(const QTransform&) const
{
    return QBrush(m_color.ToQColor());
}

} // namespace Gdiplus
