#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Writes a whole file or nothing: the bytes go to a temporary file beside
// path that replaces path only once every byte has been written and the
// written size checked, so a failed save never leaves a half-written file
// and never damages the file already there. False on failure, with the
// reason in error when given.
bool SaveFileChecked(const QString& path, const QByteArray& contents, QString* error = nullptr);
