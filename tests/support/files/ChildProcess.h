#pragma once

#include <csignal>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wb::test {

/// Runs `body` in a child process, a copy of this one as it stands, and waits for it. True when SIGKILL ended it, false
/// when it came to the end of `body`. The child leaves by `_exit`, so that nothing of the copy is torn down twice.
template <class Body>
bool KilledInChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0) << "status " << status;
    return WIFSIGNALED(status);
}

/// The kill tests try every step of more kinds of change with WAKEBLITZ_KILL_TEST=full, and of one otherwise.
inline bool KillTestInFull() {
    const char* form = std::getenv("WAKEBLITZ_KILL_TEST");
    return form && std::string_view(form) == "full";
}

}  // namespace wb::test
