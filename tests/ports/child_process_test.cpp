// The processes a test starts die with it: a test program that aborts while socat
// and gaugix-devsim run leaves neither behind.
#include "port_test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/wait.h>

namespace gaugix::test {
namespace {

constexpr const char* kHelperVariable = "GAUGIX_ABORTING_HELPER";

// Orphans of the helper come to this process (a subreaper), which reaps them: true
// once the process has ended, and was killed.
bool reapedAfterKill(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// Runs only as the child of the test below: starts socat and the simulator, names
// their process ids and aborts with both running, as a crashing test would.
TEST(ChildProcessTest, AbortingHelper) {
    if (qEnvironmentVariableIsEmpty(kHelperVariable))
        GTEST_SKIP() << "started by ChildProcessTest.SocatAndDevsimDieWithAnAbortedTest";
    PtyPair pty;
    ASSERT_TRUE(pty.Start());
    QProcess devsim;
    DiesWithTest(devsim);
    devsim.start(QStringLiteral(GAUGIX_DEVSIM_PATH),
                 {QStringLiteral("--serial"), pty.DeviceSide, QStringLiteral("--send"),
                  QStringLiteral("#5F1;"), QStringLiteral("--duration"), QStringLiteral("60")});
    ASSERT_TRUE(devsim.waitForStarted(5000));
    std::printf("children %lld %lld\n", static_cast<long long>(pty.ProcessId()),
                static_cast<long long>(devsim.processId()));
    std::fflush(stdout);
    std::abort();
}

TEST(ChildProcessTest, SocatAndDevsimDieWithAnAbortedTest) {
    // Without this the orphans would go to the first process, which in a container
    // may never reap them.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct NoSubreaper {
        ~NoSubreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    } restore;
    QProcess helper;
    DiesWithTest(helper);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHelperVariable), QStringLiteral("1"));
    helper.setProcessEnvironment(environment);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ChildProcessTest.AbortingHelper")});
    ASSERT_TRUE(helper.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(helper.readAllStandardOutput());
    EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit) << output.toStdString();

    static const QRegularExpression named(QStringLiteral("children (\\d+) (\\d+)"));
    const QRegularExpressionMatch match = named.match(output);
    ASSERT_TRUE(match.hasMatch())
        << output.toStdString()
        << QString::fromLocal8Bit(helper.readAllStandardError()).toStdString();
    for (const char* child : {"socat", "gaugix-devsim"}) {
        const auto pid = static_cast<pid_t>(match.captured(child[0] == 's' ? 1 : 2).toLongLong());
        EXPECT_TRUE(WaitUntil([pid] { return reapedAfterKill(pid); }))
            << child << " outlived the test";
    }
}

} // namespace
} // namespace gaugix::test
