/*
 * Reads a Windows-1252 text file into named sections of lines and looks them up without regard to
 * case. Read clears the old sections before it tries the file, so a failed read leaves the list
 * empty rather than stale.
 */
#include "dialogs/PhraseListFile.h"

#include "platform/core/IsSpecialFile.h"
#include "platform/core/Windows1252.h"

#include <QtCore/QFile>

#include <algorithm>

bool CPhraseListFile::Read()
{
    m_sections.clear();
    // Only a regular file: a FIFO or a device would never end reading.
    if (IsSpecialFile(m_strPath)) return false;
    QFile file(m_strPath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    Parse(bytes);
    return true;
}

void CPhraseListFile::Parse(const QByteArray& bytes)
{
    m_sections.clear();
    Section* current = nullptr;
    for (const QString& raw : Windows1252::Decode(bytes).split(u'\n')) {
        // Trimming also removes the carriage return left by Windows line ends.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            const auto same = std::find_if(m_sections.begin(), m_sections.end(), [&](const Section& s) {
                return s.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            // An empty name, as in "[]", opens no section: the lines below it are dropped until
            // the next named header, like those before the first one.
            if (name.isEmpty()) {
                current = nullptr;
            } else if (same != m_sections.end()) {
                // A repeated header continues the earlier section, so lines under "[Abc]" and
                // "[ABC]" gather under "Abc".
                current = &*same;
            } else {
                m_sections.push_back({name, {}});
                // The pointer is taken after push_back, which may move the sections in memory.
                current = &m_sections.back();
            }
            continue;
        }
        if (current != nullptr) current->lines.append(line);
    }
}

QStringList CPhraseListFile::GetSectionNames() const
{
    QStringList names;
    for (const Section& section : m_sections)
        names.append(section.name);
    return names;
}

QStringList CPhraseListFile::GetSectionLines(const QString& section) const
{
    for (const Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) return s.lines;
    }
    return {};
}

std::pair<QString, QString> CPhraseListFile::Split(const QString& phrase)
{
    const qsizetype at = phrase.indexOf(kSeparator);
    // A phrase without the separator gives two empty strings; otherwise only the first separator
    // splits, and later ones stay in the second part.
    if (at < 0) return {};
    return {phrase.left(at).trimmed(), phrase.mid(at + 1).trimmed()};
}
