#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <QtCore/QString>

namespace Gdiplus {

// A font family by name. A name the system lacks leaves the family with
// the status FontFamilyNotFound; fonts made from it use the generic
// sans-serif family instead.
class FontFamily {
public:
    explicit FontFamily(const QString& name);

    static FontFamily GenericSansSerif();

    bool IsAvailable() const { return m_status == Ok; }
    Status GetLastStatus() const { return m_status; }
    QString GetFamilyName() const { return m_name; }
    // The name to draw with: the family's own, or the sans-serif fallback's.
    QString ResolvedName() const;

private:
    FontFamily(const QString& name, Status status) : m_name(name), m_status(status) {}

    QString m_name;
    Status m_status;
};

} // namespace Gdiplus
