/*
 * Answers fixed routes over HTTP and turns requests to two further paths into lasting WebSockets.
 * A plain request runs from handleRequest through judge to answer; an upgrade runs through
 * upgradeAllowed to takeWebSockets, or on refusal to missingHandler, which reads the status left
 * for it. Publish replaces the texts and the canvas that later answers and new viewers read, then
 * sends tiles or marks viewers for the whole canvas. Clicks from both paths end in OnCommand. The
 * members carry no lock, so apart from the atomic PageViewers they belong to the server's own
 * thread.
 */
#include "web_server.h"

#include "guarded_tcp_server.h"
#include "png_encoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>
#include <QtEndian>

#include <algorithm>

namespace gaugix {

namespace {

// Scripts, styles and pictures from this server only; no frames, no forms, no
// plug-ins. The canvas pieces arrive as blobs over the WebSocket.
const QByteArray kPolicy = "default-src 'none'; script-src 'self'; style-src 'self'; "
                           "img-src 'self' blob: data:; connect-src 'self'; base-uri 'none'; "
                           "form-action 'none'; frame-ancestors 'none'";
// A viewer sends clicks only: anything longer is no click.
constexpr qint64 kMaxViewerMessage = 4096;

QByteArray resource(const char* name) {
    QFile file{QString::fromLatin1(name)};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Header names are compared without regard to case, as HTTP asks; the first match counts, and a
// missing header reads as empty.
QByteArray header(const QHttpServerRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// The key of a request: "?key=" or "Authorization: Bearer".
QByteArray keyOf(const QUrl& url, const QByteArray& authorization) {
    // The query comes first: a request with both is judged by its "?key=" alone, and the header
    // counts only when that is missing or empty.
    const QString fromQuery = QUrlQuery(url).queryItemValue(QStringLiteral("key"));
    if (!fromQuery.isEmpty())
        return fromQuery.toLatin1();
    if (authorization.startsWith("Bearer "))
        return authorization.mid(7).trimmed();
    return {};
}

bool isUpgrade(const QHttpServerRequest& request) {
    return header(request, "upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

// 'W' or 'T', two numbers as 32-bit big-endian, then the PNG of the piece.
QByteArray framed(char kind, const QImage& canvas, const QRect& piece, qint32 a, qint32 b) {
    // One byte for the kind and four for each number make nine; AppendPng adds the picture behind
    // them. A width of 800 is sent as the bytes 00 00 03 20.
    QByteArray message(9, Qt::Uninitialized);
    message[0] = kind;
    qToBigEndian<qint32>(a, message.data() + 1);
    qToBigEndian<qint32>(b, message.data() + 5);
    AppendPng(canvas, piece, message);
    return message;
}

// What a refused browser reads, in the program's language.
QByteArray statusText(int status) {
    const char* text = nullptr;
    switch (status) {
    case 401:
        text = QT_TRANSLATE_NOOP("gaugix::WebServer", "Schlüssel fehlt oder ist falsch.");
        break;
    case 403:
        text = QT_TRANSLATE_NOOP("gaugix::WebServer", "Nicht erlaubt.");
        break;
    case 404:
        text = QT_TRANSLATE_NOOP("gaugix::WebServer", "Nicht gefunden.");
        break;
    case 405:
        text = QT_TRANSLATE_NOOP("gaugix::WebServer", "Methode nicht erlaubt.");
        break;
    case 429:
        text = QT_TRANSLATE_NOOP("gaugix::WebServer",
                                 "Zu viele falsche Schlüssel. Später wieder versuchen.");
        break;
    case 503:
        text = QT_TRANSLATE_NOOP("gaugix::WebServer", "Zu viele Zuschauer.");
        break;
    default:
        return {};
    }
    return QCoreApplication::translate("gaugix::WebServer", text).toUtf8() + '\n';
}

// The user's certificate and private key (PEM); empty when both could be read.
QString loadTls(const WebOptions& options, QSslConfiguration& tls) {
    QFile certificateFile(options.CertificateFile);
    QFile keyFile(options.PrivateKeyFile);
    if (!certificateFile.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("gaugix::WebServer",
                                           "Das Zertifikat %1 ist nicht lesbar.")
            .arg(options.CertificateFile);
    if (!keyFile.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("gaugix::WebServer",
                                           "Der private Schlüssel %1 ist nicht lesbar.")
            .arg(options.PrivateKeyFile);
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificateFile.readAll());
    const QByteArray keyText = keyFile.readAll();
    // QSslKey has to be told the algorithm, so the text is tried as RSA and, when that gives a
    // null key, as EC.
    QSslKey key(keyText, QSsl::Rsa);
    if (key.isNull())
        key = QSslKey(keyText, QSsl::Ec);
    if (chain.isEmpty())
        return QCoreApplication::translate("gaugix::WebServer", "%1 enthält kein Zertifikat (PEM).")
            .arg(options.CertificateFile);
    if (key.isNull())
        return QCoreApplication::translate("gaugix::WebServer",
                                           "%1 enthält keinen privaten Schlüssel (PEM, RSA "
                                           "oder EC, ohne Passwort).")
            .arg(options.PrivateKeyFile);
    // `tls` is touched only after every check has passed, so a failure leaves the caller's
    // configuration alone.
    tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    // Browsers are not asked for a certificate of their own; the viewer and control keys decide
    // who gets in.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return {};
}

} // namespace

WebServer::WebServer(const WebOptions& options, QObject* parent)
    : QAbstractHttpServer(parent), m_options(options) {
    // judge takes its time from this clock, so it has to run before the first request.
    m_clock.start();
    m_page = resource(":/gaugix/web/index.html");
    m_script = resource(":/gaugix/web/page.js");
    m_style = resource(":/gaugix/web/page.css");
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &WebServer::takeWebSockets);
}

WebServer::~WebServer() {
    for (Viewer& viewer : m_viewers)
        delete viewer.Socket.data();
}

QString WebServer::Listen() {
    // Checked before a socket is opened: an address beyond loopback, or ViewerKeyAlways, needs a
    // viewer key to compare with.
    if (m_options.ViewerKeyRequired() && m_options.Keys.Viewer.isEmpty())
        return QCoreApplication::translate(
            "gaugix::WebServer", "Ohne Zuschauerschlüssel wird nur auf 127.0.0.1 geteilt.");
    m_tcp = new GuardedTcpServer(m_options.MaxConnections, m_options.MaxRequestBytes,
                                 m_options.IdleMs, this);
    // One of the two files is enough to ask for TLS. If the other is missing, loadTls fails and
    // Listen with it, rather than falling back to plain HTTP.
    if (!m_options.CertificateFile.isEmpty() || !m_options.PrivateKeyFile.isEmpty()) {
        QSslConfiguration tls;
        if (const QString failure = loadTls(m_options, tls); !failure.isEmpty()) {
            delete m_tcp;
            m_tcp = nullptr;
            return failure;
        }
        m_tcp->UseTls(tls);
    }
    if (!m_tcp->listen(m_options.Address, m_options.Port)) {
        const QString reason = m_tcp->errorString();
        delete m_tcp;
        m_tcp = nullptr;
        return QCoreApplication::translate("gaugix::WebServer",
                                           "Der Webserver kann nicht auf %1 Port %2 hören: %3")
            .arg(m_options.Address.toString())
            .arg(m_options.Port)
            .arg(reason);
    }
    // Read back from the socket, because with a configured port of 0 the system has picked the
    // number only now.
    m_port = m_tcp->serverPort();
    bind(m_tcp);
    return {};
}

// The order matters. A blocked address is turned away before its key is looked at, so even the
// right key waits until the block ends. The control key is tried before the viewer key. A wrong
// key is refused even where none is needed, while a missing one is never counted as a failure.
WebServer::Verdict WebServer::judge(const QHttpServerRequest& request) {
    const QHostAddress from = request.remoteAddress();
    const qint64 now = m_clock.elapsed();
    if (m_throttle.Blocked(from, now))
        return {429, Access::None};
    if (!hostAllowed(request))
        return {403, Access::None};
    const QByteArray key = keyOf(request.url(), header(request, "authorization"));
    if (!key.isEmpty()) {
        if (SameKey(key, m_options.Keys.Control))
            return {200, Access::Control};
        if (SameKey(key, m_options.Keys.Viewer))
            return {200, Access::View};
        m_throttle.Failed(from, now);
        // Asked again after the failure was counted: the guess that reaches the limit is already
        // answered with 429, not 401.
        return {m_throttle.Blocked(from, now) ? 429 : 401, Access::None};
    }
    if (!m_options.ViewerKeyRequired())
        return {200, Access::View};
    return {401, Access::None};
}

// On loopback no key is asked, so a page on another site must not reach the server
// through a name that resolves to 127.0.0.1 (DNS rebinding), nor open its WebSocket
// from a browser on this machine (the Origin then names the other site).
bool WebServer::hostAllowed(const QHttpServerRequest& request) const {
    const QByteArray host = header(request, "host");
    const QByteArray origin = header(request, "origin");
    if (!origin.isEmpty() && origin != "http://" + host && origin != "https://" + host)
        return false;
    // With the viewer key asked, the key protects; a reverse proxy passes its own name.
    if (m_options.ViewerKeyRequired())
        return true;
    // Cuts the port off but leaves a bare IPv6 name whole: "localhost:8080" gives "localhost",
    // "[::1]:8080" gives "[::1]", and "[::1]" ends in a bracket and stays as it is.
    const qsizetype colon = host.lastIndexOf(':');
    const QByteArray name = colon > 0 && !host.endsWith(']') ? host.left(colon) : host;
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]" ||
           name == m_options.Address.toString().toLatin1();
}

// Every plain HTTP answer, refusals included, leaves through here, so the protective headers
// cannot be forgotten on one route. A key may stand in the page's URL: "no-referrer" keeps it out
// of the Referer header, and "no-store" keeps the answers out of caches.
void WebServer::answer(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                       const QByteArray& type, const QByteArray& body) {
    GuardedTcpServer::RequestCompleted(socket);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(body,
                    {{"Content-Type", type},
                     {"Content-Security-Policy", kPolicy},
                     {"X-Content-Type-Options", "nosniff"},
                     {"X-Frame-Options", "DENY"},
                     {"Referrer-Policy", "no-referrer"},
                     {"Cross-Origin-Resource-Policy", "same-origin"},
                     {"Cache-Control", "no-store"}},
                    static_cast<QHttpServerResponder::StatusCode>(status));
}

void WebServer::refuse(const QHttpServerRequest& request, QTcpSocket* socket, int status) {
    answer(request, socket, status, "text/plain; charset=utf-8", statusText(status));
}

// True means the request is dealt with here, by an answer or by the upgrade; false makes the HTTP
// server call missingHandler.
bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString path = request.url().path();
    const bool get = request.method() == QHttpServerRequest::Method::Get;
    // Upgrades are judged in upgradeAllowed and return before the judge call below; passing
    // through both would count one wrong key twice.
    if (isUpgrade(request)) {
        const bool stream = path == QLatin1String("/api/stream");
        if (get && (path == QLatin1String("/ws") || stream) && upgradeAllowed(request, stream)) {
            m_tcp->BecameWebSocket(socket);
            // The QWebSocket made of it does not delete it; takeWebSockets hands it over.
            std::erase_if(m_upgraded,
                          [](const QPointer<QTcpSocket>& each) { return each.isNull(); });
            m_upgraded.push_back(socket);
            return true; // the HTTP server hands the socket to its WebSocket server
        }
        return false; // answered by missingHandler
    }
    const Verdict verdict = judge(request);
    if (verdict.Status != 200) {
        refuse(request, socket, verdict.Status);
        return true;
    }
    // Handled ahead of the table, since it is the one path that takes POST and needs more than
    // View. The method is checked before the key's level, so a GET is told 405 whichever valid key
    // it carries.
    if (path == QLatin1String("/api/click")) {
        if (request.method() != QHttpServerRequest::Method::Post)
            refuse(request, socket, 405);
        else if (verdict.Level != Access::Control)
            refuse(request, socket, 403);
        else
            postClick(request, socket);
        return true;
    }
    // Holds pointers to the bodies, so each request reads the text Publish stored last and the
    // table copies none of it.
    struct Route {
        const char* Path;
        const QByteArray* Body;
        const char* Type;
    };
    const Route routes[] = {
        {"/", &m_page, "text/html; charset=utf-8"},
        {"/page.js", &m_script, "text/javascript; charset=utf-8"},
        {"/page.css", &m_style, "text/css; charset=utf-8"},
        {"/api/channels", &m_channels, "application/json"},
        {"/metrics", &m_metrics, "text/plain; version=0.0.4; charset=utf-8"},
    };
    for (const Route& route : routes) {
        if (path != QLatin1String(route.Path))
            continue;
        if (get)
            answer(request, socket, 200, route.Type, *route.Body);
        else
            refuse(request, socket, 405);
        return true;
    }
    refuse(request, socket, 404);
    return true;
}

bool WebServer::upgradeAllowed(const QHttpServerRequest& request, bool stream) {
    const Verdict verdict = judge(request);
    // Left for missingHandler, which gets only the request and the socket and could not tell why
    // the upgrade failed. Both ways out below set it again: 503 when full, 0 when accepted.
    m_upgradeRefusal = verdict.Status;
    if (verdict.Status != 200)
        return false;
    // Pages and streams each up to the limit.
    const auto same =
        std::count_if(m_viewers.begin(), m_viewers.end(),
                      [stream](const Viewer& viewer) { return viewer.Stream == stream; });
    if (same >= m_options.MaxViewers) {
        m_upgradeRefusal = 503;
        return false;
    }
    m_upgradeRefusal = 0;
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // A refusal of 0 means upgradeAllowed was never asked, as for an upgrade on an unknown path,
    // hence 404. It is cleared at once so that it cannot colour the next request's answer.
    const int status = m_upgradeRefusal != 0 ? m_upgradeRefusal : 404;
    m_upgradeRefusal = 0;
    refuse(request, socket, status);
    // Closes only after the pending bytes are written, so the refusal still reaches the browser.
    socket->disconnectFromHost();
}

void WebServer::takeWebSockets() {
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> owned = nextPendingWebSocketConnection();
        QWebSocket* socket = owned.release();
        // The unique_ptr has let go of the socket, so from here the server owns it as its parent,
        // until dropViewer deletes it.
        socket->setParent(this);
        // Its TCP socket goes with it, after it (it may still touch it while it goes).
        for (auto it = m_upgraded.begin(); it != m_upgraded.end(); ++it) {
            // Peer address and port together identify the connection, which pairs the QWebSocket
            // with the TCP socket noted in handleRequest.
            if (!it->isNull() && (*it)->peerPort() == socket->peerPort() &&
                (*it)->peerAddress() == socket->peerAddress()) {
                connect(socket, &QObject::destroyed, it->data(), &QObject::deleteLater);
                m_upgraded.erase(it);
                break;
            }
        }
        socket->setMaxAllowedIncomingFrameSize(kMaxViewerMessage);
        socket->setMaxAllowedIncomingMessageSize(kMaxViewerMessage);
        const QByteArray key =
            keyOf(socket->requestUrl(), socket->request().rawHeader("Authorization"));
        Viewer viewer;
        viewer.Socket = socket;
        // judge has let this request in already, so whatever is not the control key, no key
        // included, ranks as View.
        viewer.Level = SameKey(key, m_options.Keys.Control) ? Access::Control : Access::View;
        viewer.Stream = socket->requestUrl().path() == QLatin1String("/api/stream");
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { dropViewer(socket); });
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) {
                    // Looked up by socket at each message: a Viewer reference kept in the lambda
                    // would dangle once m_viewers grows or loses an element.
                    for (Viewer& each : m_viewers)
                        if (each.Socket == socket)
                            onViewerMessage(each, message);
                });
        connect(socket, &QWebSocket::binaryMessageReceived, socket,
                [socket] { socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
        // A viewer that skipped ticks catches up as soon as it took what waited.
        connect(socket, &QWebSocket::bytesWritten, this, [this, socket] {
            for (Viewer& each : m_viewers)
                if (each.Socket == socket && each.NeedsWhole && !each.Stream &&
                    socket->bytesToWrite() == 0)
                    sendWhole(each);
        });
        m_viewers.push_back(viewer);
        Viewer& added = m_viewers.back();
        // A page first learns whether it may click, then the state, then the picture. With no
        // canvas yet, sendWhole does nothing and NeedsWhole stays set, so a later Publish delivers
        // it. A stream gets nothing until channels change.
        if (!added.Stream) {
            QJsonObject hello{{QStringLiteral("control"), added.Level == Access::Control}};
            socket->sendTextMessage(
                QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
            socket->sendTextMessage(QString::fromUtf8(m_state));
            sendWhole(added);
        }
    }
    countViewers();
}

void WebServer::dropViewer(QWebSocket* socket) {
    std::erase_if(m_viewers, [socket](const Viewer& viewer) { return viewer.Socket == socket; });
    // This runs inside the socket's own `disconnected` signal, so deleting it right here would
    // destroy the object that is still emitting.
    socket->deleteLater();
    countViewers();
}

// Streams are left out, because they are sent channel texts and never a picture.
void WebServer::countViewers() {
    PageViewers.store(static_cast<int>(std::count_if(
        m_viewers.begin(), m_viewers.end(), [](const Viewer& viewer) { return !viewer.Stream; })));
}

void WebServer::onViewerMessage(Viewer& viewer, const QString& message) {
    if (viewer.Level != Access::Control) {
        const QJsonObject refused{
            {QStringLiteral("refused"),
             QCoreApplication::translate("gaugix::WebServer",
                                         "Nur Ansicht: zum Bedienen fehlt der Steuerschlüssel.")}};
        viewer.Socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(refused).toJson(QJsonDocument::Compact)));
        return;
    }
    // Expects {"click":[120,45]}, optionally with "text". Broken JSON parses to an empty object,
    // its array has size 0, and the message is dropped without a reply.
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    const QJsonArray at = object.value(QStringLiteral("click")).toArray();
    if (at.size() != 2 || !at[0].isDouble() || !at[1].isDouble())
        return;
    WebCommand command;
    command.X = at[0].toInt();
    command.Y = at[1].toInt();
    // The presence of the member counts, not its content: an empty "text" still sets HasText,
    // which differs from a plain click. Longer texts are cut to 255 characters.
    if (object.contains(QStringLiteral("text"))) {
        command.HasText = true;
        command.Text = object.value(QStringLiteral("text")).toString().left(255);
    }
    if (OnCommand)
        OnCommand(command);
}

// handleRequest has already checked the method and the control key; only the parameters are
// checked here.
void WebServer::postClick(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QUrlQuery query(request.url());
    bool xOk = false;
    bool yOk = false;
    WebCommand command;
    command.X = query.queryItemValue(QStringLiteral("x")).toInt(&xOk);
    command.Y = query.queryItemValue(QStringLiteral("y")).toInt(&yOk);
    if (!xOk || !yOk) {
        answer(request, socket, 400, "text/plain; charset=utf-8", "x und y fehlen.\n");
        return;
    }
    if (query.hasQueryItem(QStringLiteral("text"))) {
        command.HasText = true;
        // FullyDecoded turns percent codes such as %20 back into characters before the cut, so the
        // limit counts what was typed.
        command.Text = query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded).left(255);
    }
    if (OnCommand)
        OnCommand(command);
    // 202 rather than 200: the click has been handed on, and its effect on the dashboard is not
    // awaited.
    answer(request, socket, 202, "text/plain; charset=utf-8", "");
}

bool WebServer::congested(const Viewer& viewer) const {
    return viewer.Socket->bytesToWrite() > m_options.MaxQueuedBytes;
}

void WebServer::sendWhole(Viewer& viewer) {
    if (m_canvas.isNull() || viewer.Socket == nullptr)
        return;
    // Encoded at the first need and then shared by every viewer until Publish brings another
    // canvas.
    if (m_wholeCache.isEmpty())
        m_wholeCache = WholeMessage(m_canvas);
    viewer.Socket->sendBinaryMessage(m_wholeCache);
    viewer.NeedsWhole = false;
}

void WebServer::Publish(const WebFrame& frame) {
    m_channels = frame.Channels;
    m_metrics = frame.Metrics;
    // Compared before m_state is overwritten; afterwards the two would always be equal.
    const bool stateChanged = frame.State != m_state;
    m_state = frame.State;
    QList<QByteArray> tiles;
    bool whole = false;
    if (!frame.Canvas.isNull()) {
        // Uses the old m_canvas, so it must precede the assignment below. The first canvas meets a
        // null image of size 0 x 0 and therefore counts as whole.
        whole = frame.Whole || frame.Canvas.size() != m_canvas.size();
        m_canvas = frame.Canvas;
        // Must go together with the old canvas, or sendWhole would hand out the previous picture.
        m_wholeCache.clear();
        if (!whole)
            for (const QRect& rect : frame.Changed)
                tiles << TileMessage(m_canvas, rect); // once for every viewer
    }
    for (Viewer& viewer : m_viewers) {
        if (viewer.Socket == nullptr)
            continue;
        if (viewer.Stream) {
            // A stream that lags behind misses this tick's changes; unlike a page, it is not
            // marked to catch up.
            if (!frame.ChangedChannels.isEmpty() && !congested(viewer))
                viewer.Socket->sendTextMessage(QString::fromUtf8(frame.ChangedChannels));
            continue;
        }
        if (stateChanged)
            viewer.Socket->sendTextMessage(QString::fromUtf8(m_state));
        if (whole || congested(viewer))
            viewer.NeedsWhole = true; // skips this tick
        // Once a tick was skipped, tiles no longer suffice, as those of the skipped tick would be
        // missing. While bytes still wait, nothing is sent here, and the bytesWritten handler in
        // takeWebSockets sends the whole canvas when the queue is empty.
        if (viewer.NeedsWhole) {
            if (viewer.Socket->bytesToWrite() == 0)
                sendWhole(viewer);
            continue;
        }
        for (const QByteArray& tile : tiles)
            viewer.Socket->sendBinaryMessage(tile);
    }
}

QByteArray WebServer::WholeMessage(const QImage& canvas) {
    return framed('W', canvas, canvas.rect(), canvas.width(), canvas.height());
}

QByteArray WebServer::TileMessage(const QImage& canvas, const QRect& rect) {
    // The position sent is that of the clipped piece: a 20 x 20 rectangle at (-5, 10) on a larger
    // canvas becomes 15 x 20 at (0, 10), so the browser can draw it where the message says.
    const QRect piece = rect.intersected(canvas.rect());
    return framed('T', canvas, piece, piece.x(), piece.y());
}

} // namespace gaugix
