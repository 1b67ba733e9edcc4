/*
 * Resolves which launcher takes an attachment: an installed one while the global pointer is set,
 * otherwise a desktop launcher built on first use and shared from then on.
 */
#include "platform/mail/MailLauncher.h"

#include "platform/mail/XdgEmailLauncher.h"

namespace {

CMailLauncher* g_installed = nullptr;

} // namespace

CMailLauncher::~CMailLauncher() = default;

CMailLauncher& CMailLauncher::Current()
{
    static CXdgEmailLauncher desktop;
    return g_installed != nullptr ? *g_installed : desktop;
}

CMailLauncher* CMailLauncher::Install(CMailLauncher* launcher)
{
    CMailLauncher* previous = g_installed;
    g_installed = launcher;
    return previous;
}
