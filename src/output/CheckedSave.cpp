/*
 * Writes the bytes through a QSaveFile and gives up at the first step that fails.
 */
#include "output/CheckedSave.h"

#include <QtCore/QSaveFile>

bool SaveFileChecked(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile file(path);
    const auto fail = [&file, error] {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail();
    // Flushing here lets a full disk show up before the commit, while the old file is still in
    // place.
    if (file.write(contents) != contents.size() || !file.flush() || file.size() != contents.size())
        return fail();
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
