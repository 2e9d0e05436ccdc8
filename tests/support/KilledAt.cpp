/*
 * Forks the test, lets the child run the write with a counting step hook, and has the parent poll
 * for how it ended. When the write takes fewer than n steps the hook never kills, and the result
 * is Finished.
 */
#include "support/KilledAt.h"

#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sys/WholeFile.h"

namespace support {

CutOff runKilledAtStep(int n, const std::function<void()>& write, const char* what, int pollMs) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int seen = 0;
        sys::setStepHook([&](const char*) {
            if (++seen == n) ::kill(::getpid(), SIGKILL);
        });
        // _exit skips the exit handlers and stdio buffers the child inherited from the test.
        write();
        ::_exit(0);
    }
    int status = 0;
    for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        // At 50 ms a look this gives up after about a minute.
        if (waited > 1200) {   // a child that hangs is a failure, not a wait forever
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << what << " hung at step " << n;
            return CutOff::Hung;
        }
        QThread::msleep(pollMs);
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return CutOff::Killed;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "step " << n;
    return CutOff::Finished;
}

}  // namespace support
