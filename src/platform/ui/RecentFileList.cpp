/*
 * Keeps the list in memory, reads it from the profile on request, and rewrites all its slots there
 * whenever Add or Remove changes it.
 */
#include "platform/ui/RecentFileList.h"

#include "platform/ui/Profile.h"

#include <QtCore/QFileInfo>

namespace {

const QString kSection = QStringLiteral("Recent File List");
constexpr int kLongestMenuPath = 60;

QString EntryName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(int size) : m_nSize(size) {}

void CRecentFileList::ReadList()
{
    // Gaps and repeats in the profile close up: File1=a, File2 empty, File3=a, File4=b gives a, b.
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = CProfile::GetProfileString(kSection, EntryName(i));
        if (!path.isEmpty() && !m_files.contains(path)) m_files.append(path);
    }
}

void CRecentFileList::Add(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    // Taking the old entry out first keeps the path single, and the absolute form lets differently
    // written relative paths match.
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_files.size()) return;
    m_files.removeAt(index);
    WriteList();
}

QString CRecentFileList::GetDisplayName(int index) const
{
    const QString& path = m_files[index];
    QString shown = path.size() > kLongestMenuPath ? QFileInfo(path).fileName() : path;
    // Doubled ampersands show as themselves in a menu, so this must precede the "&1" prefix.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

void CRecentFileList::WriteList() const
{
    // Slots past the end are removed, or a shortened list would bring back old files at the next
    // read.
    for (int i = 0; i < m_nSize; ++i) {
        if (i < m_files.size())
            CProfile::WriteProfileString(kSection, EntryName(i), m_files[i]);
        else
            CProfile::RemoveEntry(kSection, EntryName(i));
    }
}
