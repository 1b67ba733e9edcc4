#pragma once

#include "platform/mail/MailLauncher.h"

#include <QtCore/QObject>

// The desktop's mail hand-off: runs `xdg-email --attach FILE`, which opens
// a new message in the mail program the desktop has chosen. The command is
// a setting (a program, run without a shell) so that another hand-off can
// take its place. The command ends on its own time: a failure to start it
// is reported at once, a failure it reports when it ends.
class CXdgEmailLauncher final : public QObject, public CMailLauncher {
    Q_OBJECT
public:
    // Where the command is kept, and what it is unless set.
    static constexpr char SETTINGS_SECTION[] = "Mail";
    static constexpr char COMMAND_ENTRY[] = "Command";
    static constexpr char DEFAULT_COMMAND[] = "xdg-email";

    CXdgEmailLauncher();
    ~CXdgEmailLauncher() override;

    // The command in use.
    static QString Command();

    bool Attach(const QString& file) override;

signals:
    // The command for file has ended; handedOver is false when it failed (the reason has been shown).
    void Finished(const QString& file, bool handedOver);
};
