// The mail hand-off: the real xdg-email with a stand-in mail program, the
// command setting, and the failures the user is told of.
#include "platform/mail/XdgEmailLauncher.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/mail/MailAttachmentFolder.h"
#include "platform/mail/MailLauncher.h"
#include "platform/ui/Profile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

namespace {

class MailHandOff : public ::testing::Test {
protected:
    MailHandOff() : m_path(qgetenv("PATH"))
    {
        // A settings folder of its own: CTest runs tests side by side.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Plaitwork Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("MailHandOff"));
        QSettings().clear();
        QFile picture(Attachment());
        EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("picture");
    }
    ~MailHandOff() override { qputenv("PATH", m_path); }

    QString Attachment() const { return m_dir.filePath(QStringLiteral("Anna card.png")); }
    QString Record() const { return m_dir.filePath(QStringLiteral("record.txt")); }

    // A program in the test's own folder that writes its arguments, one a
    // line, to the record and ends with status.
    QString WriteRecorder(const QString& name, int status = 0)
    {
        const QString path = m_bin.filePath(name);
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n")
                         .arg(Record())
                         .arg(status)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    void SetCommand(const QString& command)
    {
        CProfile::WriteProfileString(QString::fromLatin1(CXdgEmailLauncher::SETTINGS_SECTION),
                                     QString::fromLatin1(CXdgEmailLauncher::COMMAND_ENTRY), command);
    }
    void PutBinFirstOnPath() { qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_path); }
    QStringList Recorded() const
    {
        QFile record(Record());
        if (!record.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Hands the attachment over and waits for the command to end; its outcome.
    bool AttachAndWait()
    {
        QSignalSpy finished(&m_launcher, &CXdgEmailLauncher::Finished);
        if (!m_launcher.Attach(Attachment())) return false;
        EXPECT_TRUE(finished.wait(20000));
        EXPECT_EQ(finished.size(), 1);
        if (finished.isEmpty()) return false;
        EXPECT_EQ(finished[0][0].toString(), Attachment());
        return finished[0][1].toBool();
    }

    QTemporaryDir m_settings;
    QTemporaryDir m_dir;
    QTemporaryDir m_bin;
    QByteArray m_path;
    CScriptedPrompt m_prompt;
    CXdgEmailLauncher m_launcher;
};

TEST_F(MailHandOff, TheDesktopsLauncherIsXdgEmailUnlessOneIsInstalled)
{
    EXPECT_EQ(CXdgEmailLauncher::Command(), "xdg-email");
    EXPECT_NE(dynamic_cast<CXdgEmailLauncher*>(&CMailLauncher::Current()), nullptr);
    CMailLauncher* previous = CMailLauncher::Install(&m_launcher);
    EXPECT_EQ(&CMailLauncher::Current(), &m_launcher);
    CMailLauncher::Install(previous);
    EXPECT_NE(&CMailLauncher::Current(), &m_launcher);
}

TEST_F(MailHandOff, XdgEmailOpensTheDesktopsMailProgramWithTheFileAttached)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
        << "xdg-utils is not installed (tools/install-deps.sh installs it)";
    // xdg-email picks the mail program by the desktop it runs in (desktop
    // settings, D-Bus, the X display), none of which a headless test has in
    // a known state. Before any of that it asks PATH for xdg-email-hook.sh
    // and, when there is one, hands it the mailto: address and nothing else:
    // a stand-in of that name first on PATH is the mail program, whatever
    // the desktop.
    WriteRecorder(QStringLiteral("xdg-email-hook.sh"));
    PutBinFirstOnPath();

    EXPECT_TRUE(AttachAndWait());
    const QStringList recorded = Recorded();
    ASSERT_EQ(recorded.size(), 1);
    const QString prefix = QStringLiteral("mailto:?attach=");
    ASSERT_TRUE(recorded[0].startsWith(prefix)) << recorded[0].toStdString();
    EXPECT_EQ(QUrl::fromPercentEncoding(recorded[0].mid(prefix.size()).toUtf8()),
              QFileInfo(Attachment()).canonicalFilePath());
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

TEST_F(MailHandOff, TheCommandIsASettingAndGetsAttachAndTheFile)
{
    SetCommand(WriteRecorder(QStringLiteral("mail-recorder")));
    EXPECT_TRUE(AttachAndWait());
    EXPECT_EQ(Recorded(), QStringList({QStringLiteral("--attach"), Attachment()}));
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

TEST_F(MailHandOff, AMissingCommandSaysSo)
{
    SetCommand(m_bin.filePath(QStringLiteral("xdg-email")));
    EXPECT_FALSE(m_launcher.Attach(Attachment()));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(m_bin.filePath(QStringLiteral("xdg-email"))));
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QStringLiteral("xdg-utils")));
    EXPECT_EQ(m_prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));
}

TEST_F(MailHandOff, AMailProgramThatFailsSaysSo)
{
    // Through xdg-email: a mail program that fails makes it end with status 4.
    WriteRecorder(QStringLiteral("xdg-email-hook.sh"), 1);
    PutBinFirstOnPath();
    EXPECT_FALSE(AttachAndWait());
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QStringLiteral("could not be opened")));

    // Status 3: xdg-email found no mail program on this desktop.
    m_prompt.Clear();
    SetCommand(WriteRecorder(QStringLiteral("no-mail-program"), 3));
    EXPECT_FALSE(AttachAndWait());
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QStringLiteral("No mail program")));
}

TEST_F(MailHandOff, EachMessageGetsAPrivateFolderOfItsOwn)
{
    const QString first = CMailAttachmentFolder::NewMessageFolder();
    const QString second = CMailAttachmentFolder::NewMessageFolder();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(QDir(first).isEmpty());
    const QFileInfo base(QFileInfo(first).path());
    EXPECT_EQ(base.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

} // namespace
