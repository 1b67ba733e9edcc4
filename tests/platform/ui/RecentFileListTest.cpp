/*
 * Checks the list of recently used files: its order and limit, its storage in the settings and the
 * names it shows in a menu. A list writes its changes to QSettings by itself, and another list
 * sees them after ReadList, so the tests use fresh lists to look at what was stored.
 */
#include "platform/ui/RecentFileList.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RecentFiles : ::testing::Test {
    void SetUp() override
    {
        // A settings folder of its own: CTest runs tests side by side.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Plaitwork Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("RecentFiles"));
        QSettings().clear();
    }
    QTemporaryDir settingsDir;
};

TEST_F(RecentFiles, KeepsTheNewestFourOnceEachAndReadsThemBack)
{
    CRecentFileList list(4);
    // Adding a path again moves it to the front. After the second a the order is a, c, b; d makes
    // it d, a, c, b; e pushes b out and leaves e, d, a, c.
    for (const char* name : {"/c/a.pwc", "/c/b.pwc", "/c/c.pwc", "/c/a.pwc", "/c/d.pwc", "/c/e.pwc"})
        list.Add(QString::fromLatin1(name));
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[0], "/c/e.pwc");
    EXPECT_EQ(list[1], "/c/d.pwc");
    EXPECT_EQ(list[2], "/c/a.pwc");
    EXPECT_EQ(list[3], "/c/c.pwc");
    EXPECT_EQ(list.GetDisplayName(0), "&1 /c/e.pwc");

    CRecentFileList again(4);
    again.ReadList();
    ASSERT_EQ(again.GetCount(), 4);
    EXPECT_EQ(again[2], "/c/a.pwc");

    // The removal is stored as well: the third list reads three entries and begins with d.
    again.Remove(0);
    CRecentFileList third(4);
    third.ReadList();
    ASSERT_EQ(third.GetCount(), 3);
    EXPECT_EQ(third[0], "/c/d.pwc");
}

TEST_F(RecentFiles, ShortensLongPathsAndDoublesAmpersands)
{
    CRecentFileList list(4);
    // The path is 79 characters long, too long to show, so just the file name is left. Its
    // ampersand is doubled because a menu takes a single one as the mark of a shortcut key.
    const QString longPath = QStringLiteral("/") + QString(70, QLatin1Char('x')) + QStringLiteral("/R&D.pwc");
    list.Add(longPath);
    EXPECT_EQ(list.GetDisplayName(0), "&1 R&&D.pwc");
}

} // namespace
