#pragma once

#include <QtCore/QString>

// Whether path names something that is there but is not a regular file once
// links are followed: a folder, a FIFO, a socket or a device. Cards,
// templates, pictures and metafiles are read only from regular files: opening
// a FIFO blocks until someone writes to it, and a device such as /dev/zero
// never ends. A path that names nothing is not special; opening it fails as
// usual.
bool IsSpecialFile(const QString& path);

// The message shown when a file to be read is special.
QString SpecialFileMessage(const QString& path);
