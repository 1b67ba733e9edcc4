#pragma once

#include <QtCore/QString>

#include <functional>

// Opens a file or web address with the desktop's program for it, as the
// shell's open verb does; false when nothing could open it. Tests replace
// the opener to see what would have been opened.
bool ShellOpen(const QString& target);

using ShellOpener = std::function<bool(const QString& target)>;
// Installs opener and returns the one it replaces; an empty one restores the desktop's.
ShellOpener SetShellOpener(ShellOpener opener);
