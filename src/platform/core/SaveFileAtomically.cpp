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

CFileException ShortWrite()
{
    return CFileException(
        CFileException::diskFull,
        QCoreApplication::translate("SaveFileAtomically", "Not every byte could be written."));
}

// Hands every write on to the save file and remembers one that was cut
// short: a file that reaches the end of the disk in a large write takes part
// of it without reporting an error.
class WriteWatch final : public QIODevice {
public:
    explicit WriteWatch(QSaveFile& file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool CutShort() const { return m_cutShort; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = m_file.write(data, length);
        if (written != length) {
            m_cutShort = true;
            setErrorString(m_file.errorString());
        }
        return written;
    }

private:
    QSaveFile& m_file;
    bool m_cutShort = false;
};

} // namespace

void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const bool folderMissing = !QFileInfo(path).absoluteDir().exists();
        throw Failure(file, folderMissing ? CFileException::fileNotFound : CFileException::accessDenied);
    }
    try {
        WriteWatch watch(file);
        write(watch);
        if (watch.CutShort()) throw ShortWrite();
        // The device buffers small files whole, and commit does not report a
        // failing final write: the bytes are pushed out and checked here, while
        // the old file can still be kept.
        if (!file.flush() || file.error() != QFileDevice::NoError)
            throw Failure(file, CFileException::diskFull);
        if (file.size() != file.pos()) throw ShortWrite();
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
        SaveFileAtomically(path, [&](QIODevice& device) {
            if (device.write(contents) != contents.size()) throw ShortWrite();
        });
    } catch (const CException& e) {
        if (error) *error = e.Message();
        return false;
    }
    return true;
}
