// The user guide, the home page and the About box.
#include "AppFixture.h"

#include "app/AboutDlg.h"
#include "app/Resource.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/Profile.h"
#include "platform/ui/ShellOpen.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QLabel>

namespace {

// Replaces the shell opener, so no test starts a real browser or viewer. Each target is recorded
// in opened, and opens is the answer the program gets back.
struct Help : AppFixture {
    // The opener is installed before a test calls Start(), so nothing opened during start-up can
    // slip past it.
    Help()
    {
        previous = SetShellOpener([this](const QString& target) {
            opened << target;
            return opens;
        });
    }
    // The installed lambda holds a pointer to this fixture, so the earlier opener must be back
    // before the fixture is gone.
    ~Help() override { SetShellOpener(previous); }

    QStringList opened;
    // Set to false to act as a desktop that has no program for the target.
    bool opens = true;
    ShellOpener previous;
};

TEST_F(Help, TheUserGuideIsTheGuideBesideTheProgram)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Frame()->Router().Execute(ID_HELP_USER_GUIDE));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QCoreApplication::applicationDirPath() + QStringLiteral("/data/help/guide.html"));
    EXPECT_TRUE(QFileInfo::exists(opened[0]));
}

// The setting is read when the command runs: the address written between the two calls is used by
// the second one without a restart.
TEST_F(Help, TheHomePageIsASettingThatDefaultsToTheGuide)
{
    ASSERT_TRUE(Start());
    Frame()->Router().Execute(ID_HELP_HOME_PAGE);
    CProfile::WriteProfileString(QString::fromLatin1(g_szSettingsKey), QStringLiteral("HomePage"),
                                 QStringLiteral("https://example.org/cards"));
    Frame()->Router().Execute(ID_HELP_HOME_PAGE);
    ASSERT_EQ(opened.size(), 2);
    // The default arrives as a file URL and is turned back into a path for the comparison, whereas
    // the user guide command hands over a plain path.
    EXPECT_EQ(QUrl(opened[0]).toLocalFile(), CCardApp::UserGuidePath());
    EXPECT_EQ(opened[1], "https://example.org/cards");
}

TEST_F(Help, TheAboutBoxLinksToTheHomePage)
{
    ASSERT_TRUE(Start());
    bool shown = false;
    // Queued before the command, because the About box is modal and Execute blocks until it
    // closes. The timer fires inside the box's own event loop, where the box is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        shown = true;
        EXPECT_TRUE(about->m_pInfo->text().isEmpty());
        EXPECT_TRUE(about->m_pTitle->font().bold());
        // Emitting the signal takes the place of a click on the link.
        emit about->m_pLink->linkActivated(QStringLiteral("home"));
        // Without this the box would stay open and Execute would not return.
        about->accept();
    });
    Frame()->Router().Execute(ID_APP_ABOUT);
    EXPECT_TRUE(shown);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], CCardApp::HomePageAddress());
}

TEST_F(Help, WhatCannotBeOpenedIsNamed)
{
    ASSERT_TRUE(Start());
    // No program for the address: the desktop was asked, the address is named.
    opens = false;
    CProfile::WriteProfileString(QString::fromLatin1(g_szSettingsKey), QStringLiteral("HomePage"),
                                 QStringLiteral("https://example.org/cards"));
    Frame()->Router().Execute(ID_HELP_HOME_PAGE);
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("https://example.org/cards")));
    // The whole type is compared, so an added button or another icon would fail as well.
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONWARNING));

    // A missing local file is not handed to the desktop at all.
    opens = true;
    const QString missing = dir.filePath(QStringLiteral("no-guide.html"));
    // Stored as a file URL, the form in which a local home page is recognised and looked up on
    // disk.
    CProfile::WriteProfileString(QString::fromLatin1(g_szSettingsKey), QStringLiteral("HomePage"),
                                 QUrl::fromLocalFile(missing).toString());
    QTimer::singleShot(0, [] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        emit about->m_pLink->linkActivated(QStringLiteral("home"));
        about->accept();
    });
    Frame()->Router().Execute(ID_APP_ABOUT);
    // Still the one request from the first half. The opener would have accepted this one, so the
    // second message can come just from the missing file.
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(prompt.Messages().size(), 2);
    // The message shows the path with the platform's own separators, not the URL from the setting.
    EXPECT_TRUE(prompt.Messages()[1].text.contains(QDir::toNativeSeparators(missing)));
}

} // namespace
