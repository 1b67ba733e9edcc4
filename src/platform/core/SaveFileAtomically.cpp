#include "platform/core/SaveFileAtomically.h"

#include "platform/core/Exceptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <unistd.h>

namespace {

CFileException Failure(const QSaveFile& file, CFileException::Cause cause)
{
    return CFileException(cause, file.errorString());
}

} // namespace

void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const bool folderMissing = !QFileInfo(path).absoluteDir().exists();
        throw Failure(file, folderMissing ? CFileException::fileNotFound : CFileException::accessDenied);
    }
    try {
        write(file);
        // The device buffers small files whole, and commit does not report a
        // failing final write: the bytes are pushed out and checked here, while
        // the old file can still be kept.
        if (!file.flush() || file.error() != QFileDevice::NoError)
            throw Failure(file, CFileException::diskFull);
        if (file.size() != file.pos())
            throw CFileException(
                CFileException::diskFull,
                QCoreApplication::translate("SaveFileAtomically", "Not every byte could be written."));
        if (::fsync(file.handle()) != 0) throw Failure(file, CFileException::diskFull);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit()) throw Failure(file, CFileException::diskFull);
}

bool SaveBytesAtomically(const QString& path, const QByteArray& contents, QString* error)
{
    try {
        SaveFileAtomically(path, [&](QIODevice& device) { device.write(contents); });
    } catch (const CException& e) {
        if (error) *error = e.Message();
        return false;
    }
    return true;
}
