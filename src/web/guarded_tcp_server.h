// The listening socket under the HTTP server, where the limits Qt's HTTP server
// lacks are kept at the socket level: at most so many open connections (one more
// is closed at once), a bounded read buffer (a request that does not fit never
// completes), and a connection that completes no request (or no TLS handshake) in
// time is closed.
#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

#include <optional>

namespace gaugix {

class GuardedTcpServer : public QTcpServer {
public:
    GuardedTcpServer(int maxConnections, qint64 maxRequestBytes, int idleMs,
                     QObject* parent = nullptr);

    int OpenConnections() const { return m_open; }
    // Every connection then starts with a TLS handshake and reaches the HTTP server
    // only once it is encrypted.
    void UseTls(const QSslConfiguration& configuration) { m_tls = configuration; }
    // A completed request: the connection's idle time starts again.
    static void RequestCompleted(QTcpSocket* socket);
    // The connection became a WebSocket: it is no longer idle while it waits for
    // data, its reads are the WebSocket's to bound, and it no longer counts here
    // (the viewer limit bounds WebSockets; the HTTP server drops every connection of
    // the socket's signals as it hands it on).
    void BecameWebSocket(QTcpSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    const int m_maxConnections;
    const qint64 m_maxRequestBytes;
    const int m_idleMs;
    int m_open = 0;
    std::optional<QSslConfiguration> m_tls;
};

} // namespace gaugix
