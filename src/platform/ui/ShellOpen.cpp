#include "platform/ui/ShellOpen.h"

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

bool DesktopOpen(const QString& target)
{
    const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url);
}

} // namespace

bool ShellOpen(const QString& target)
{
    return Opener() ? Opener()(target) : DesktopOpen(target);
}

ShellOpener SetShellOpener(ShellOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}
