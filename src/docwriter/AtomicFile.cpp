/*
 * Writes through a descriptor on a temporary file that Open creates, Write fills and Commit moves
 * over the target. The calls must come in that order, and Commit only after every Write has
 * succeeded. Until the rename the target is untouched.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CAtomicFile::CAtomicFile(std::string target) : m_target(std::move(target)) {}

CAtomicFile::~CAtomicFile()
{
    if (m_fd >= 0) ::close(m_fd);
    if (!m_committed && !m_temporary.empty()) ::unlink(m_temporary.c_str());
}

bool CAtomicFile::Fail(std::string& error)
{
    error = std::strerror(errno);
    return false;
}

bool CAtomicFile::Open(std::string& error)
{
    // A name of our own in the target's folder, so that the rename stays on one file system.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".%ld-%d.part", static_cast<long>(::getpid()), attempt);
        const std::string name = m_target + suffix;
        // O_EXCL refuses a name that already exists, so another file is never overwritten; the
        // loop then tries the next number.
        m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
            struct stat old;
            if (::stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
                ::fchmod(m_fd, old.st_mode & 07777);
            return true;
        }
        if (errno != EEXIST) return Fail(error);
    }
    return Fail(error);
}

bool CAtomicFile::Write(const void* data, std::size_t size, std::string& error)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        // A signal interrupted the call before any byte was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A zero result sets no errno, and Fail would otherwise report a stale one.
            if (written == 0) errno = ENOSPC;
            return Fail(error);
        }
        // A write may take only part of the data; the loop goes on with the rest.
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool CAtomicFile::Commit(std::string& error)
{
    // Must precede the rename, or a crash could leave the target's name on incomplete data.
    if (::fsync(m_fd) != 0) return Fail(error);
    const int fd = m_fd;
    // Cleared before closing, so that the destructor does not close the same number again even if
    // close fails.
    m_fd = -1;
    if (::close(fd) != 0) return Fail(error);
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) return Fail(error);
    m_committed = true;
    return true;
}
