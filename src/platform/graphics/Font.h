#pragma once

#include "platform/graphics/FontFamily.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/LogFont.h"

#include <QtGui/QFont>

class QPaintDevice;

namespace Gdiplus {

// A font of a family, an em size in the given unit and FontStyle bits.
// Points are converted at the resolution of the surface drawn on.
class Font {
public:
    Font(const FontFamily* family, float emSize, int style = FontStyleRegular, Unit unit = UnitPoint);
    Font(const QString& familyName, float emSize, int style = FontStyleRegular, Unit unit = UnitPoint);

    // A font from a logical font: the face, the height as a point size,
    // bold only for weight 700, italic, underline and strike-out when their
    // bytes are 1.
    static Font FromLogFont(const LogFont& lf);

    QString GetFamilyName() const { return m_family; }
    float GetSize() const { return m_emSize; }
    int GetStyle() const { return m_style; }
    Unit GetUnit() const { return m_unit; }
    Status GetLastStatus() const { return m_status; }

    // The em size in world units on a surface of dpi dots per inch.
    float EmSizeInWorldUnits(float dpi) const;
    // The Qt font for laying out and drawing on the device with that em
    // size in world units.
    QFont ToQFont(float dpi, const QPaintDevice* device) const;

private:
    QString m_family;
    float m_emSize = 0;
    int m_style = FontStyleRegular;
    Unit m_unit = UnitPoint;
    Status m_status = Ok;
};

} // namespace Gdiplus
