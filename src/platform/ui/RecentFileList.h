#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The recent-file list: the newest file first, each file once, at most
// size entries, kept in the profile section "Recent File List" as
// File1, File2, ... and written whenever it changes.
class CRecentFileList {
public:
    explicit CRecentFileList(int size);

    void ReadList();
    // Puts path at the top (moving it when it is there already).
    void Add(const QString& path);
    void Remove(int index);
    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_files.size()); }
    const QString& operator[](int index) const { return m_files[index]; }
    // The menu text of entry index: "&1 name" with the full path shortened
    // to the file name when it is too long for a menu.
    QString GetDisplayName(int index) const;

private:
    void WriteList() const;

    int m_nSize;
    QStringList m_files;
};
