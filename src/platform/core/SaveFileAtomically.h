#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

class QIODevice;

// Writes the file at path so that it is either written completely or left as
// it was: write fills a temporary file in the same folder, which is flushed,
// synced and checked to hold every byte written before it replaces path.
// Throws CFileException when opening, writing or replacing fails (and passes
// on whatever write throws); the file at path, if any, is then unchanged and
// no temporary file is left behind. A new file gets the usual permissions
// (0666 less the umask), an existing one keeps its own.
void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write);

// The same for bytes already made: false on failure, with the reason in error
// when given.
bool SaveBytesAtomically(const QString& path, const QByteArray& contents, QString* error = nullptr);
