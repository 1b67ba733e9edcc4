/*
 * Describes a font by family, size, style and unit, and turns it into a Qt font for a given
 * device. Sizes first become world units, then the point size that yields them on that device. Bad
 * arguments are recorded in the status, not thrown.
 */
#include "platform/graphics/Font.h"

#include <QtGui/QPaintDevice>

namespace Gdiplus {

Font::Font(const FontFamily* family, float emSize, int style, Unit unit)
    : m_family(family ? family->ResolvedName() : FontFamily::GenericSansSerif().GetFamilyName()),
      m_emSize(emSize), m_style(style), m_unit(unit)
{
    if (!family || emSize <= 0 || unit == UnitDisplay) m_status = InvalidParameter;
}

Font::Font(const QString& familyName, float emSize, int style, Unit unit)
{
    const FontFamily family(familyName);
    *this = Font(&family, emSize, style, unit);
}

Font Font::FromLogFont(const LogFont& lf)
{
    int style = FontStyleRegular;
    if (lf.lfItalic == 1) style |= FontStyleItalic;
    if (lf.lfWeight == 700) style |= FontStyleBold;
    if (lf.lfStrikeOut == 1) style |= FontStyleStrikeout;
    if (lf.lfUnderline == 1) style |= FontStyleUnderline;
    return Font(lf.lfFaceName, float(lf.lfHeight), style, UnitPoint);
}

// For example, 12 points at 100 units per inch are 12 * 100 / 72 = 16.67 units.
float Font::EmSizeInWorldUnits(float dpi) const
{
    switch (m_unit) {
    case UnitPoint:
        return m_emSize * dpi / 72.0f;
    case UnitInch:
        return m_emSize * dpi;
    case UnitDocument:
        return m_emSize * dpi / 300.0f;
    case UnitMillimeter:
        return m_emSize * dpi / 25.4f;
    case UnitWorld:
    case UnitPixel:
    case UnitDisplay:
        break;
    }
    // World and pixel sizes count as world units already.
    return m_emSize;
}

QFont Font::ToQFont(float dpi, const QPaintDevice* device) const
{
    QFont font(m_family);
    // Qt sizes a point size by the device's resolution; choose the point
    // size that gives the em size in world units there.
    const int deviceDpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
    // Qt accepts only point sizes above zero, so tiny or negative sizes are raised.
    const double em = std::max(0.01f, EmSizeInWorldUnits(dpi));
    // An em of 16 units on a 96 dpi device gives 12 points, which Qt sizes back to 16.
    font.setPointSizeF(em * 72.0 / deviceDpi);
    font.setBold(m_style & FontStyleBold);
    font.setItalic(m_style & FontStyleItalic);
    font.setUnderline(m_style & FontStyleUnderline);
    font.setStrikeOut(m_style & FontStyleStrikeout);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace Gdiplus
