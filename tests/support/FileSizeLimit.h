#pragma once

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs work in a child process that may write no file past limit bytes, as a
// full disk would stop it: writes past the limit fail with EFBIG (the signal
// the kernel would send is ignored). The result is work's result, or -1 when
// the child did not end normally. work must not touch what the parent's other
// threads hold.
inline int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &bound) != 0) ::_exit(100);
        ::_exit(work());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
