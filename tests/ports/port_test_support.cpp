/*
 * Gives the port tests their waiting, channel reading, recording and pseudo-terminals. WaitUntil
 * is the base: it keeps the caller's event loop running while it polls, and both ThreadsBackTo and
 * PtyPair::Start rely on it. Channel reads take the terminal's DecodeLock, and the recorders guard
 * their data with a mutex and hand out copies, so a test can look while a port's thread is still
 * delivering.
 */
#include "port_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <QUdpSocket>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace gaugix::test {

// The condition is tested before the deadline, so one that already holds returns at once, and one
// that comes true during the last sleep still counts.
bool WaitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Queued signals and socket events of the calling thread are delivered only here, so a
        // plain sleep would leave some conditions false forever.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

int ThreadCount() {
    // Linux keeps one directory per thread of the process there, so counting directories counts
    // threads.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

bool ThreadsBackTo(int count) {
    // Fewer threads are accepted too, since an unrelated one may have ended after the baseline was
    // taken.
    return WaitUntil([count] { return ThreadCount() <= count; });
}

quint16 FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    // The probe gives the port back on return, so the number is free but not reserved: bind it
    // soon.
    return probe.localPort();
}

double ChannelValue(TTerminal& terminal, int channel) {
    std::lock_guard lock(terminal.DecodeLock);
    return terminal.ChannelTable[channel].Value;
}

std::string ChannelText(TTerminal& terminal, int channel) {
    std::lock_guard lock(terminal.DecodeLock);
    return terminal.ChannelTable[channel].Text;
}

void RecordingEcho::AddChar(char c) {
    std::lock_guard lock(m_mutex);
    m_chars += c;
}

void RecordingEcho::AddCommand(std::string_view text, bool forwarded) {
    std::lock_guard lock(m_mutex);
    m_commands.emplace_back(std::string(text), forwarded);
}

std::string RecordingEcho::Chars() const {
    std::lock_guard lock(m_mutex);
    return m_chars;
}

std::vector<std::pair<std::string, bool>> RecordingEcho::Commands() const {
    std::lock_guard lock(m_mutex);
    return m_commands;
}

void RecordingSink::SetText(std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_texts.emplace_back(text);
}

std::vector<std::string> RecordingSink::Texts() const {
    std::lock_guard lock(m_mutex);
    return m_texts;
}

PtyPair::~PtyPair() {
    Stop();
}

bool PtyPair::Start() {
    DiesWithTest(m_socat);
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                   QStringLiteral("pty,raw,echo=0")});
    if (!m_socat.waitForStarted(5000))
        return false;
    // socat names each pty on stderr ("... N PTY is /dev/pts/7") before it starts copying.
    static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
    QString log;
    QStringList paths;
    // The output may arrive in pieces, so the whole log is scanned again each time and paths is
    // emptied first; otherwise the same name would be counted twice. Two names alone aren't
    // enough: the pair is usable once copying has begun.
    const bool found = WaitUntil([&] {
        m_socat.waitForReadyRead(10);
        log += QString::fromLocal8Bit(m_socat.readAllStandardError());
        paths.clear();
        for (const auto& match : ptyLine.globalMatch(log))
            paths << match.captured(1);
        return paths.size() == 2 && log.contains(QStringLiteral("starting data transfer loop"));
    });
    if (!found)
        return false;
    GaugixSide = paths[0];
    DeviceSide = paths[1];
    // Open the device end at once so nothing Gaugix sends can pass unseen.
    m_deviceFd = ::open(DeviceSide.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    return m_deviceFd >= 0;
}

void PtyPair::Stop() {
    // Resetting the descriptor and checking the process state let Stop be called twice, as happens
    // when a test stops the pair and the destructor follows.
    if (m_deviceFd >= 0) {
        ::close(m_deviceFd);
        m_deviceFd = -1;
    }
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.kill();
        m_socat.waitForFinished(5000);
    }
}

bool PtyPair::Write(std::string_view bytes) {
    if (m_deviceFd < 0)
        return false;
    // A partial write counts as a failure, just like an error.
    return ::write(m_deviceFd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::string PtyPair::Received() {
    char buffer[1024];
    ssize_t n = 0;
    // The descriptor doesn't block, so read returns -1 once nothing is waiting and the loop ends.
    // Bytes pile up in m_received across calls.
    while (m_deviceFd >= 0 && (n = ::read(m_deviceFd, buffer, sizeof buffer)) > 0)
        m_received.append(buffer, static_cast<std::size_t>(n));
    return m_received;
}

OtherProgramsPtys::~OtherProgramsPtys() {
    for (int fd : m_masters)
        ::close(fd);
}

bool OtherProgramsPtys::TakeOver(const QString& path) {
    for (int i = 0; i < 64; ++i) {
        const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (fd < 0 || ::grantpt(fd) != 0 || ::unlockpt(fd) != 0)
            return false;
        // Each master stays open even when its path is the wrong one; closing it would make the
        // system hand out the same number again.
        m_masters.push_back(fd);
        if (QString::fromLocal8Bit(::ptsname(fd)) == path)
            return true;
    }
    return false;
}

} // namespace gaugix::test
