#include "platform/ui/ShellOpen.h"

#include "platform/core/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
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

bool DesktopOpen(const QString& target)
{
    const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url);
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
