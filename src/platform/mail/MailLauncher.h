#pragma once

#include <QtCore/QString>

// Hands a file to the desktop's mail program as the attachment of a new
// message, which the user then addresses and sends. The program uses the
// desktop's mail hand-off (the default); tests install a recorder.
class CMailLauncher {
public:
    virtual ~CMailLauncher();

    // Opens a new message with file attached. False when it could not be
    // handed over; the reason has been shown. The file must stay where it
    // is: the mail program may read it after this returns.
    virtual bool Attach(const QString& file) = 0;

    // The launcher in use; never null.
    static CMailLauncher& Current();
    // Installs launcher (not owned) and returns the one it replaces; null restores the desktop's.
    static CMailLauncher* Install(CMailLauncher* launcher);
};
