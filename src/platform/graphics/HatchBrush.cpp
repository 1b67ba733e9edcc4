#include "platform/graphics/HatchBrush.h"

#include "platform/graphics/HatchPatterns.h"

namespace Gdiplus {

HatchBrush::HatchBrush(HatchStyle style, const Color& foreColor, const Color& backColor)
    : m_style(style), m_fore(foreColor), m_back(backColor), m_tile(8, 8, QImage::Format_ARGB32)
{
    if (style < 0 || style >= HatchPatterns::kStyleCount) {
        Keep(InvalidParameter);
        m_style = HatchStyleHorizontal;
    }
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_tile.scanLine(y));
        for (int x = 0; x < 8; ++x)
            row[x] = HatchPatterns::IsForeground(m_style, x, y) ? m_fore.GetValue() : m_back.GetValue();
    }
}

std::unique_ptr<Brush> HatchBrush::Clone() const
{
    return std::make_unique<HatchBrush>(*this);
}

// The tile is laid in device pixels: its brush transform undoes the
// transform it is drawn under, so the pattern is anchored at the device
// origin and keeps its size and direction.
QBrush HatchBrush::ToQBrush(const QTransform& worldToDevice) const
{
    QBrush brush(m_tile);
    brush.setTransform(worldToDevice.inverted());
    return brush;
}

} // namespace Gdiplus
