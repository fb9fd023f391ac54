// gaugix --headless FILE: the project recording without any window, for unattended
// logging. It opens the project as "Öffnen" would, connects all its ports as
// "Verbinden" does, and lets the file recorders write until SIGINT or SIGTERM;
// then it disconnects, which writes out every recorder file, and ends. Each
// connect, loss and reconnect of a port is one line on stderr naming the port, as
// are a project that cannot be read (the file and why), one without ports, and the
// signal that ended the run. A recorder file that is not empty at the start (a run
// before a crash or a reboot) is kept under a name with its last change's time, and
// the run records into a new one.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace gaugix {

struct AppContext;
class TMainForm;

class HeadlessRun : public QObject {
public:
    // Exit codes besides 0.
    static constexpr int kProjectFailed = 1;
    static constexpr int kPortFailed = 3;
    static constexpr int kWebFailed = 4;

    // Called once the project is open, before connecting; false ends the run with
    // kWebFailed (--web: the server could not start).
    std::function<bool()> AfterOpen;

    HeadlessRun(TMainForm& window, AppContext& context, bool retry);

    // Runs until a signal (0) or a failure (kProjectFailed, kPortFailed).
    int Exec(const QString& projectFile);

private:
    // Why the project could not be used, or empty; `messages` are what opening said.
    std::string projectFailure(const QString& projectFile, const QStringList& messages) const;
    void watch();
    // One line for each port whose link came, went or came back since the last look.
    void tellPorts(bool connected);
    void tryConnect();
    void finish(int code);
    // One line for each recorder that kept an earlier file under another name.
    void tellKeptRecordings();
    bool reconnectChosen() const;

    TMainForm& m_window;
    AppContext& m_context;
    const bool m_retry;
    QTimer m_watchTimer;
    bool m_wasConnected = false; // at the last look
    bool m_everUp = false;       // the first connection has stood
    bool m_attemptUp = false;    // the connection stood since the last try of our own
    int m_sinceAttempt = 0;      // watch passes since the last try of our own
    // Per port in list order: its link at the last look (-1 not connected), and
    // whether it ever stood.
    std::vector<int> m_portLinks;
    std::vector<bool> m_portEverUp;
};

} // namespace gaugix
