// A file written beside its target under a temporary name, put in the
// target's place only when every byte of it is on the disk.
#pragma once

#include <cstddef>
#include <string>

class CAtomicFile {
public:
    explicit CAtomicFile(std::string target);
    // Removes the temporary file unless it was committed.
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Each false result sets error to what the system said. A new file gets
    // the usual permissions (0666 less the umask); a file that is replaced
    // passes its permissions on.
    bool Open(std::string& error);
    bool Write(const void* data, std::size_t size, std::string& error);
    // Syncs and closes the temporary file and renames it over the target.
    bool Commit(std::string& error);

private:
    bool Fail(std::string& error);

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};
