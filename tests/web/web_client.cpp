/*
 * Talks to the web server as a raw HTTP client and as a WebSocket client. Get and Post build the
 * request text and hand it to Exchange, which parses the answer anew from all bytes so far until
 * the body is complete. A Viewer connects its collectors before it opens the socket; its two wait
 * methods then look through what was collected.
 */
#include "web_client.h"

#include "main_window_fixture.h"

#include <QNetworkRequest>
#include <QTcpSocket>

namespace gaugix::testing {

HttpAnswer Exchange(quint16 port, const QByteArray& request, int limitMs) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(limitMs))
        return {};
    socket.write(request);
    QByteArray data;
    HttpAnswer answer;
    WaitUntil(
        [&] {
            // Read before the state is looked at, so bytes that came just ahead of a close still
            // count.
            data += socket.readAll();
            const qsizetype end = data.indexOf("\r\n\r\n");
            if (end < 0)
                return socket.state() != QAbstractSocket::ConnectedState;
            // The "\r" this leaves on the header lines goes with trimmed() below. "HTTP/1.1 404
            // Not Found" gives Status 404.
            const QList<QByteArray> lines = data.left(end).split('\n');
            answer.Status = lines.front().split(' ').value(1).toInt();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                answer.Headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
            }
            // A missing Content-Length reads as 0, so the answer then counts as complete with its
            // headers.
            const qsizetype length = answer.Headers.value("content-length").toLongLong();
            answer.Body = data.mid(end + 4);
            return answer.Body.size() >= length;
        },
        limitMs);
    return answer;
}

HttpAnswer Get(quint16 port, const QByteArray& path, const QByteArray& extra) {
    return Exchange(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                              QByteArray::number(port) + "\r\n" + extra + "\r\n");
}

HttpAnswer Post(quint16 port, const QByteArray& path, const QByteArray& extra) {
    return Exchange(port, "POST " + path +
                              " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                              "\r\nContent-Length: 0\r\n" + extra + "\r\n");
}

// Call it once per Viewer: another call would connect the collectors again and store each message
// twice.
bool Viewer::Open(quint16 port, const QString& pathAndQuery, const QByteArray& origin, bool tls) {
    QObject::connect(&Socket, &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& message) { Binary << message; });
    QObject::connect(&Socket, &QWebSocket::textMessageReceived,
                     [this](const QString& message) { Text << message; });
    QObject::connect(&Socket, &QWebSocket::disconnected, [this] { Closed = true; });
    // The path goes in last, so a "%2e" in it is not taken for a placeholder.
    QNetworkRequest request(QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                                     .arg(tls ? QStringLiteral("wss") : QStringLiteral("ws"))
                                     .arg(port)
                                     .arg(pathAndQuery)));
    if (!origin.isEmpty())
        request.setRawHeader("Origin", origin);
    Socket.open(request);
    WaitUntil([this] { return Socket.state() == QAbstractSocket::ConnectedState || Closed; });
    return Socket.state() == QAbstractSocket::ConnectedState;
}

// Counts from the first message on, so messages already collected satisfy it at once.
bool Viewer::WaitForBinary(int count, int limitMs) {
    return WaitUntil([&] { return Binary.size() >= count; }, limitMs);
}

bool Viewer::WaitForText(const QString& part, int limitMs) {
    return WaitUntil(
        [&] {
            for (const QString& text : Text)
                if (text.contains(part))
                    return true;
            return false;
        },
        limitMs);
}

} // namespace gaugix::testing
