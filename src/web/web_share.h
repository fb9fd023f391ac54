// The dashboard shared with browsers, the GUI-thread half: it starts and stops the
// web server in a thread of its own and, every 400 ms while it runs, renders the
// canvas (only while a page watches), finds the instruments that changed and hands
// the frame over. A command from a holder of the control key comes back here and
// acts as the same click in the window.
#pragma once

#include "channel_report.h"
#include "web_address.h"
#include "web_frame.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace gaugix {

class ElementList;
class PortList;
class TTerminal;
class WebServer;

struct WebShareSources {
    QWidget* Canvas = nullptr;
    ElementList* Elements = nullptr;
    TTerminal* Terminal = nullptr;
    PortList* Ports = nullptr;
    // The project's name as the window title shows it.
    std::function<QString()> ProjectName;
    // While the canvas is being edited a click in the window edits: the page's
    // clicks are then dropped.
    std::function<bool()> Editing;
};

class WebShare : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 400;
    // Commands on their way to the GUI thread; more are dropped.
    static constexpr int kMaxWaitingCommands = 16;

    explicit WebShare(const WebShareSources& sources, QObject* parent = nullptr);
    ~WebShare() override;

    // Empty when the server listens; otherwise why not (German). A running server
    // is stopped first.
    QString Start(const WebOptions& options);
    void Stop();
    bool Running() const { return m_server != nullptr; }
    quint16 Port() const { return m_port; }
    const WebOptions& Options() const { return m_options; }
    // Pages open in browsers now.
    int Viewers() const;
    // New keys take effect at once for every request that follows.
    void SetKeys(const WebKeys& keys);

    // One tick now (the timer calls it; tests and benchmarks may too).
    void Tick();
    // The window's display tick drew new values: they are sent now rather than at
    // the share's own tick, up to 400 ms later. While display ticks come, the share's
    // own timer waits for them.
    void FollowDisplayTick();
    // What the last tick cost the GUI thread, in nanoseconds.
    qint64 LastTickNs() const { return m_lastTickNs; }

    // A command as it arrives from the server (public for tests): the click at the
    // point of the canvas, on an input instrument only.
    void Apply(const WebCommand& command);
    // Told of every command that arrives, before it is applied.
    std::function<void(const WebCommand&)> CommandArrived;

    // The texts the page shows, in the program's language (the page has German ones
    // until these arrive with the first state).
    static QJsonObject PageLabels();

private:
    QByteArray stateJson() const;
    QList<QRect> layout() const;

    WebShareSources m_sources;
    WebOptions m_options;
    QThread m_thread;
    QObject* m_anchor = nullptr; // lives in m_thread: queued calls go there
    WebServer* m_server = nullptr;
    quint16 m_port = 0;
    QTimer m_timer;
    ChannelReport m_report;
    QImage m_lastCanvas;
    QList<QRect> m_lastLayout;
    qint64 m_lastTickNs = 0;
    QJsonObject m_labels; // PageLabels(), once per start
    std::shared_ptr<std::atomic<int>> m_waitingCommands = std::make_shared<std::atomic<int>>(0);
};

} // namespace gaugix
