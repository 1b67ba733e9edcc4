#pragma once

#include <QtCore/QString>

#include <functional>

// Opens a file or web address with the desktop's program for it, as the
// shell's open verb does; false when nothing could open it. A local file or
// folder that does not exist is not handed to the desktop. Tests replace
// the opener to see what would have been opened.
bool ShellOpen(const QString& target);
// The same; when nothing opens the target, the user is told which file,
// folder or address could not be opened and why.
bool ShellOpenOrReport(const QString& target);

using ShellOpener = std::function<bool(const QString& target)>;
// Installs opener and returns the one it replaces; an empty one restores the desktop's.
ShellOpener SetShellOpener(ShellOpener opener);
