/*
 * Stores settings under "section/entry" keys, with a short-lived QSettings object for each call.
 * No state is held here, and QSettings objects for the same settings share their values within the
 * process, so a read sees an earlier write.
 */
#include "platform/ui/Profile.h"

#include <QtCore/QSettings>

namespace {

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

} // namespace

int CProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    bool ok = false;
    const int value = QSettings().value(Key(section, entry)).toInt(&ok);
    // A missing entry and text such as "abc" both fail to convert and give the default, while a
    // stored 0 comes back as 0.
    return ok ? value : defaultValue;
}

void CProfile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    QSettings().setValue(Key(section, entry), value);
}

QString CProfile::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    // The default replaces a missing entry only; a stored empty string stays empty.
    return QSettings().value(Key(section, entry), defaultValue).toString();
}

void CProfile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    QSettings().setValue(Key(section, entry), value);
}

QByteArray CProfile::GetProfileBinary(const QString& section, const QString& entry)
{
    // A missing entry and a stored empty array look the same here; HasEntry tells them apart.
    return QSettings().value(Key(section, entry)).toByteArray();
}

void CProfile::WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value)
{
    QSettings().setValue(Key(section, entry), value);
}

bool CProfile::HasSection(const QString& section)
{
    QSettings settings;
    settings.beginGroup(section);
    return !settings.allKeys().isEmpty();
}

bool CProfile::HasEntry(const QString& section, const QString& entry)
{
    return QSettings().contains(Key(section, entry));
}

void CProfile::RemoveEntry(const QString& section, const QString& entry)
{
    QSettings().remove(Key(section, entry));
}
