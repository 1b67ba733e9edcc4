#include "platform/ui/ShellOpen.h"

#include "platform/core/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <utility>

namespace {

ShellOpener& Opener()
{
    static ShellOpener opener;
    return opener;
}

// The local file or folder a target names (a path or a file address);
// empty for any other address.
QString LocalPath(const QString& target)
{
    if (QFileInfo(target).isAbsolute()) return target;
    const QUrl url(target);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// How long xdg-open is given to say that nothing takes the target.
constexpr int kOpenAnswerMs = 2000;

// xdg-open tells by its exit status whether a program took the target,
// which Qt's own opening never learns. What it hands the target to may
// stay in the foreground: after a moment that is taken as success, and the
// process is left running (never killed) and cleaned up when it ends.
bool DesktopOpen(const QString& target)
{
    const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(url);
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(xdgOpen, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(kOpenAnswerMs)) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("ShellOpen", text);
}

} // namespace

bool ShellOpen(const QString& target)
{
    const QString local = LocalPath(target);
    if (!local.isEmpty() && !QFileInfo::exists(local)) return false;
    return Opener() ? Opener()(target) : DesktopOpen(target);
}

bool ShellOpenOrReport(const QString& target)
{
    if (ShellOpen(target)) return true;
    const QString local = LocalPath(target);
    const bool missing = !local.isEmpty() && !QFileInfo::exists(local);
    const QString shown = local.isEmpty() ? target : QDir::toNativeSeparators(local);
    const QString why = missing ? Tr("It does not exist.") : Tr("The desktop has no program that opens it.");
    AfxMessageBox(Tr("%1 could not be opened.\n%2").arg(shown, why), MB_OK | MB_ICONWARNING);
    return false;
}

ShellOpener SetShellOpener(ShellOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}
