#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The program's settings, kept per user through QSettings under the
// organisation and application names set at start-up. Values sit in
// sections, as the framework's profile keeps them.
class CProfile {
public:
    static int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
    static void WriteProfileInt(const QString& section, const QString& entry, int value);
    static QString GetProfileString(const QString& section, const QString& entry,
                                    const QString& defaultValue = QString());
    static void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    static QByteArray GetProfileBinary(const QString& section, const QString& entry);
    static void WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value);
    // Whether the section holds any value.
    static bool HasSection(const QString& section);
    // Whether the section holds entry.
    static bool HasEntry(const QString& section, const QString& entry);
    static void RemoveEntry(const QString& section, const QString& entry);
};
