#include "platform/mail/XdgEmailLauncher.h"

#include "platform/core/Prompt.h"
#include "platform/ui/Profile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>

namespace {

// xdg-email's exit status when no way of opening a mail program was found.
constexpr int kNoMailProgram = 3;

QString FailureText(QProcess::ExitStatus status, int exitCode)
{
    if (status != QProcess::NormalExit)
        return CXdgEmailLauncher::tr("The mail command stopped before your mail program opened.");
    if (exitCode == kNoMailProgram)
        return CXdgEmailLauncher::tr("No mail program is set up on this desktop, so no message could be "
                                     "opened with the attachment.");
    return CXdgEmailLauncher::tr("Your mail program could not be opened with the attachment (the mail "
                                 "command ended with status %1).")
        .arg(exitCode);
}

} // namespace

CXdgEmailLauncher::CXdgEmailLauncher() = default;

CXdgEmailLauncher::~CXdgEmailLauncher() = default;

QString CXdgEmailLauncher::Command()
{
    return CProfile::GetProfileString(QString::fromLatin1(SETTINGS_SECTION),
                                      QString::fromLatin1(COMMAND_ENTRY),
                                      QString::fromLatin1(DEFAULT_COMMAND));
}

bool CXdgEmailLauncher::Attach(const QString& file)
{
    // The process belongs to the application: the mail program may still run
    // when this returns, and the command may end after the card window closed.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(Command());
    process->setArguments({QStringLiteral("--attach"), file});
    // The mail program started by the command inherits its output: pipes
    // nobody reads would block it, or end it once closed.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [this, process, file](int exitCode, QProcess::ExitStatus status) {
                const bool handedOver = status == QProcess::NormalExit && exitCode == 0;
                if (!handedOver) AfxMessageBox(FailureText(status, exitCode), MB_OK | MB_ICONERROR);
                process->deleteLater();
                emit Finished(file, handedOver);
            });
    process->start();
    if (!process->waitForStarted()) {
        AfxMessageBox(
            tr("The mail command \"%1\" could not be run: %2.\nInstall xdg-utils to send cards by mail.")
                .arg(process->program(), process->errorString()),
            MB_OK | MB_ICONERROR);
        delete process;
        return false;
    }
    return true;
}
