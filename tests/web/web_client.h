// A browser's side of the tests: plain HTTP requests written byte for byte on a
// QTcpSocket (so a test can send what no well-behaved client would) and the answer
// as it came, and a WebSocket that collects its messages.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QWebSocket>

namespace gaugix::testing {

// The keys the tests share with their servers.
inline const QByteArray kTestViewerKey = "0123456789abcdef0123456789abcdef";
inline const QByteArray kTestControlKey = "fedcba9876543210fedcba9876543210";

struct HttpAnswer {
    int Status = 0;                       // 0: no answer (closed or timed out)
    QMap<QByteArray, QByteArray> Headers; // names in lower case
    QByteArray Body;
};

// Sends `request` to 127.0.0.1:port and reads one answer.
HttpAnswer Exchange(quint16 port, const QByteArray& request, int limitMs = 3000);
// GET path with an optional key and extra header lines ("Name: value\r\n").
HttpAnswer Get(quint16 port, const QByteArray& path, const QByteArray& extra = {});
HttpAnswer Post(quint16 port, const QByteArray& path, const QByteArray& extra = {});

// A WebSocket client that keeps everything it receives.
class Viewer {
public:
    // Opens ws://127.0.0.1:port/PATH (wss with `tls`); false when the handshake failed.
    bool Open(quint16 port, const QString& pathAndQuery, const QByteArray& origin = {},
              bool tls = false);
    bool WaitForBinary(int count, int limitMs = 5000);
    bool WaitForText(const QString& part, int limitMs = 5000);
    QWebSocket Socket;
    QList<QByteArray> Binary;
    QStringList Text;
    bool Closed = false;
};

} // namespace gaugix::testing
