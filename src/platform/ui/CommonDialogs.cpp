/*
 * Keeps one program-wide pointer to the installed dialogs and falls back on a Qt set, built on the
 * first call of Current, while it is null.
 */
#include "platform/ui/CommonDialogs.h"

#include "platform/ui/QtCommonDialogs.h"

#include <utility>

namespace {

CCommonDialogs*& Installed()
{
    static CCommonDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

CCommonDialogs::~CCommonDialogs() = default;

CCommonDialogs& CCommonDialogs::Current()
{
    static CQtCommonDialogs qt;
    return Installed() != nullptr ? *Installed() : qt;
}

CCommonDialogs* CCommonDialogs::Install(CCommonDialogs* dialogs)
{
    return std::exchange(Installed(), dialogs);
}

QString CCommonDialogs::InFolder(const QString& folder)
{
    // An empty folder stays empty, since a lone slash would mean the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}
