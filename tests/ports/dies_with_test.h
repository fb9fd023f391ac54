// Child processes of a test (socat, gaugix-devsim) that never outlive it.
#pragma once

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace gaugix::test {

// Every process the given QProcess starts from now on dies with this test program,
// however it ends (a failed assertion, an abort, a kill by the test runner), so no
// socat or gaugix-devsim is left behind. Start the process on this thread: the
// kernel ties the child to the thread that forked it.
inline void DiesWithTest(QProcess& process) {
    const pid_t parent = ::getpid();
    // Runs in the child between fork and exec: async-signal-safe calls only.
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) // the test ended before the line above
            ::_exit(127);
    });
}

} // namespace gaugix::test
