#pragma once
// A piece of a test run in a child process that is to kill itself (SIGKILL)
// on the way, as the game dies on a phone: its log is kept quiet.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "base/Log.h"

namespace koikoi::test {

// True when `body` ended its child by SIGKILL; false when the child returned
// from it instead, or could not be started.
inline bool killedItself(const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        base::LogCapture quiet;
        body();
        ::_exit(3);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace koikoi::test
