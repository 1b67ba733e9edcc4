#include "platform/core/SaveFileAtomically.h"

#include "support/FileSizeLimit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Templates and web pages are written as bytes made beforehand: on a full
// disk (writes stop at 4 bytes in a child process) the save fails with a
// reason and the old file stays, whatever the size of the new one.
TEST(SaveBytesAtomically, FullDiskKeepsTheOldFileAndSaysWhy)
{
    for (const QByteArray& bytes : {QByteArray("new page"), QByteArray(200000, 'x')}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        ASSERT_TRUE(SaveBytesAtomically(path, "old page"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        EXPECT_EQ(RunWithFileSizeLimit(4,
                                       [&] {
                                           QString error;
                                           const bool saved = SaveBytesAtomically(path, bytes, &error);
                                           return saved ? 1 : error.isEmpty() ? 2 : 0;
                                       }),
                  0)
            << bytes.size();
        EXPECT_EQ(ReadAll(path), QByteArray("old page"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});

        // With room the file is replaced and keeps its permissions.
        ASSERT_TRUE(SaveBytesAtomically(path, bytes));
        EXPECT_EQ(ReadAll(path), bytes);
        const QFile::Permissions ownerGroupOther(0x7077);
        EXPECT_EQ(QFile::permissions(path) & ownerGroupOther,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
}
