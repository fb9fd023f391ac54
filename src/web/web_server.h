// The web server: fixed routes only, every answer with a restrictive
// Content-Security-Policy, viewers over WebSockets. It lives in a thread of its own
// (WebShare makes it there): nothing a browser sends reaches the GUI thread but a
// command from a holder of the control key, posted as a WebCommand.
//
//   GET /             the page (HTML), GET /page.js, GET /page.css
//   GET /ws           WebSocket: the canvas as PNG pictures, state as JSON; a
//                     holder of the control key sends clicks back
//   GET /api/channels JSON of the channels the dashboard uses
//   GET /api/stream   WebSocket: the channels that changed, at each tick
//   GET /metrics      Prometheus text
//   POST /api/click?x=X&y=Y[&text=T]  a click, with the control key only
//
// A key comes as "?key=KEY" or "Authorization: Bearer KEY".
#pragma once

#include "web_address.h"
#include "web_frame.h"
#include "wrong_key_throttle.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <atomic>
#include <functional>
#include <vector>

class QTcpSocket;
class QWebSocket;

namespace gaugix {

class GuardedTcpServer;

class WebServer : public QAbstractHttpServer {
public:
    enum class Access { None, View, Control };

    explicit WebServer(const WebOptions& options, QObject* parent = nullptr);
    ~WebServer() override;

    // Empty when listening; otherwise why not (German).
    QString Listen();
    quint16 Port() const { return m_port; }

    // The tick's frame, from the GUI thread through a queued call.
    void Publish(const WebFrame& frame);
    void SetKeys(const WebKeys& keys) { m_options.Keys = keys; }

    // Called in this thread; WebShare posts it on to the GUI thread.
    std::function<void(const WebCommand&)> OnCommand;
    // Viewers of the page; read by any thread.
    std::atomic<int> PageViewers{0};

    // The frame's messages: 'W', width, height, PNG of the whole canvas, or 'T', x, y,
    // PNG of a piece; numbers as 32-bit big-endian.
    static QByteArray WholeMessage(const QImage& canvas);
    static QByteArray TileMessage(const QImage& canvas, const QRect& rect);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Viewer {
        QPointer<QWebSocket> Socket;
        Access Level = Access::View;
        bool Stream = false;    // /api/stream rather than the page
        bool NeedsWhole = true; // skipped a tick, or new: the whole canvas next
    };
    struct Verdict {
        int Status = 200;
        Access Level = Access::None;
    };

    Verdict judge(const QHttpServerRequest& request);
    bool hostAllowed(const QHttpServerRequest& request) const;
    void answer(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                const QByteArray& type, const QByteArray& body);
    void refuse(const QHttpServerRequest& request, QTcpSocket* socket, int status);
    bool upgradeAllowed(const QHttpServerRequest& request, bool stream);
    void takeWebSockets();
    void dropViewer(QWebSocket* socket);
    void onViewerMessage(Viewer& viewer, const QString& message);
    void sendWhole(Viewer& viewer);
    bool congested(const Viewer& viewer) const;
    void countViewers();
    void postClick(const QHttpServerRequest& request, QTcpSocket* socket);

    WebOptions m_options;
    GuardedTcpServer* m_tcp = nullptr;
    quint16 m_port = 0;
    QElapsedTimer m_clock;
    WrongKeyThrottle m_throttle;
    std::vector<Viewer> m_viewers;
    // Sockets upgraded to WebSockets, until their QWebSocket arrives.
    std::vector<QPointer<QTcpSocket>> m_upgraded;
    // The status a refused WebSocket request is answered with (the HTTP server asks
    // missingHandler for it); 0 when none.
    int m_upgradeRefusal = 0;
    Access m_upgradeLevel = Access::None;

    QByteArray m_page, m_script, m_style;
    QImage m_canvas;
    QByteArray m_wholeCache; // the whole canvas's message, made once per canvas
    QByteArray m_state = "{}";
    QByteArray m_channels = "[]";
    QByteArray m_metrics;
};

} // namespace gaugix
