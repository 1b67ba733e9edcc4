#pragma once

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <chrono>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files that are not regular files, made in folder under the given names: a
// FIFO (which blocks whoever opens it for reading until someone writes) and
// a link to /dev/zero (which never ends).
struct SpecialFiles {
    QString fifo;
    QString zero;

    SpecialFiles(const QDir& folder, const QString& fifoName, const QString& zeroName)
        : fifo(folder.filePath(fifoName)), zero(folder.filePath(zeroName))
    {
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QFile::link(QStringLiteral("/dev/zero"), zero);
    }

    // Runs load on another thread; false when it has not returned within five
    // seconds, in which case the FIFO is opened for writing and closed so
    // that it can return.
    bool ReturnsWithoutBlocking(const std::function<void()>& load) const
    {
        auto done = std::async(std::launch::async, load);
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        if (fd >= 0) ::close(fd);
        done.wait();
        return false;
    }
};
