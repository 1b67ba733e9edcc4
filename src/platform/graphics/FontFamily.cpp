/*
 * Checks family names against the installed fonts and finds a sans-serif family to stand in for
 * those not found.
 */
#include "platform/graphics/FontFamily.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>

namespace Gdiplus {

namespace {

bool Installed(const QString& name)
{
    if (name.isEmpty()) return false;
    const QStringList families = QFontDatabase::families();
    return families.contains(name, Qt::CaseInsensitive);
}

QString SansSerifName()
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    // The family Qt really matched, which may be none of those asked for.
    return QFontInfo(font).family();
}

} // namespace

FontFamily::FontFamily(const QString& name)
    : m_name(name), m_status(Installed(name) ? Ok : FontFamilyNotFound)
{
}

FontFamily FontFamily::GenericSansSerif()
{
    // The private constructor takes the status as given, so the fallback isn't looked up again.
    return FontFamily(SansSerifName(), Ok);
}

QString FontFamily::ResolvedName() const
{
    return m_status == Ok ? m_name : SansSerifName();
}

} // namespace Gdiplus
