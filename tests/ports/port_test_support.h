// Helpers for tests with real ports: pseudo-terminal pairs, a recording terminal
// echo, bounded waiting on the event loop, channel reads under the DecodeLock.
#pragma once

#include "dies_with_test.h"
#include "expression/element_input.h"
#include "protocol/terminal.h"
#include "protocol/terminal_echo.h"

#include <QProcess>
#include <QString>

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace gaugix::test {

// Runs the event loop until condition holds or five seconds have passed.
bool WaitUntil(const std::function<bool()>& condition);

// Threads of this process right now.
int ThreadCount();
// Waits until the process is back to the given number of threads.
bool ThreadsBackTo(int count);

// A UDP port on 127.0.0.1 that nobody uses at the moment.
quint16 FreeUdpPort();

double ChannelValue(TTerminal& terminal, int channel);
std::string ChannelText(TTerminal& terminal, int channel);

class RecordingEcho : public TerminalEcho {
public:
    void AddChar(char c) override;
    void AddCommand(std::string_view text, bool forwarded) override;
    std::string Chars() const;
    std::vector<std::pair<std::string, bool>> Commands() const;

private:
    mutable std::mutex m_mutex;
    std::string m_chars;
    std::vector<std::pair<std::string, bool>> m_commands;
};

// Takes the texts a text-channel instrument would receive.
class RecordingSink : public ValueSink {
public:
    void SetValue(double) override {}
    void SetText(std::string_view text) override;
    std::vector<std::string> Texts() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

// Ptys held open by the test, as another program would hold them.
class OtherProgramsPtys {
public:
    OtherProgramsPtys() = default;
    ~OtherProgramsPtys();
    OtherProgramsPtys(const OtherProgramsPtys&) = delete;
    OtherProgramsPtys& operator=(const OtherProgramsPtys&) = delete;
    // Opens ptys until one gets the path (the system hands out the lowest free
    // number); false when that does not happen within a few.
    bool TakeOver(const QString& path);

private:
    std::vector<int> m_masters;
};

// Two connected pseudo-terminals made by socat: Gaugix opens one, the test plays
// the device on the other.
class PtyPair {
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Start();
    // Ends socat: both sides lose their far end.
    void Stop();

    QString GaugixSide;
    QString DeviceSide;
    qint64 ProcessId() const { return m_socat.processId(); }

    // The device's end.
    bool Write(std::string_view bytes);
    // Everything the device end has received so far.
    std::string Received();

private:
    QProcess m_socat;
    int m_deviceFd = -1;
    std::string m_received;
};

} // namespace gaugix::test
