// gaugix --headless FILE: the project recording without any window, for unattended
// logging. It opens the project as "Öffnen" would, connects all its ports as
// "Verbinden" does, and lets the file recorders write until SIGINT or SIGTERM;
// then it disconnects, which writes out every recorder file, and ends. Each
// connect, loss and reconnect is one line on stderr. A recorder file that is not
// empty at the start (a run before a crash or a reboot) is kept under a name with
// its last change's time, and the run records into a new one.
#pragma once

#include <QObject>
#include <QTimer>

namespace gaugix {

struct AppContext;
class TMainForm;

class HeadlessRun : public QObject {
public:
    // Exit codes besides 0.
    static constexpr int kProjectFailed = 1;
    static constexpr int kPortFailed = 3;

    HeadlessRun(TMainForm& window, AppContext& context, bool retry);

    // Runs until a signal (0) or a failure (kProjectFailed, kPortFailed).
    int Exec(const QString& projectFile);

private:
    void watch();
    void tryConnect();
    void finish(int code);
    void tellKeptRecordings();
    bool reconnectChosen() const;
    bool establishing() const;

    TMainForm& m_window;
    AppContext& m_context;
    const bool m_retry;
    QTimer m_watchTimer;
    bool m_up = false;      // connected and every connection made
    bool m_everUp = false;  // the first connection has stood
    int m_sinceAttempt = 0; // watch passes since the last try of our own
};

} // namespace gaugix
