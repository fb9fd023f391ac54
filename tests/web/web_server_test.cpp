// The web server against real sockets on 127.0.0.1: its fixed routes and headers,
// the keys, and what hostile clients try (wrong keys, unknown routes, oversized and
// idle requests, floods of connections, foreign origins).
#include "web_client.h"

#include "main_window_fixture.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"
#include "web/web_share.h"

#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <memory>
#include <vector>

namespace gaugix::testing {
namespace {

// A share over a small canvas, with the keys known to the test. Tests change `options` or `shared`
// first and then call start() themselves, because the share takes both when it starts.
class WebServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.resize(120, 80);
        // A single flat colour, so that a test can compare a pixel of the transmitted picture with
        // exactly this value.
        canvas.setStyleSheet(QStringLiteral("background: #336699"));
        canvas.setAutoFillBackground(true);
        options.Keys = {kTestViewerKey, kTestControlKey};
    }

    // A failed assertion in here leaves only this function, not the test that called it; `port`
    // then stays 0 and the requests that follow get no answer.
    void start() {
        WebShareSources sources;
        sources.Canvas = shared;
        sources.Elements = &elements;
        sources.Terminal = &terminal;
        sources.Ports = &ports;
        sources.ProjectName = [] { return QStringLiteral("labor.gaux"); };
        share = std::make_unique<WebShare>(sources);
        // Commands arrive separately from the answer to the request that caused them, so tests
        // wait for this list to fill instead of reading it at once.
        share->CommandArrived = [this](const WebCommand& command) { commands.push_back(command); };
        ASSERT_EQ(share->Start(options), QString());
        port = share->Port();
    }

    // `commands` is declared after `share` and would be destroyed before it. Resetting the share
    // here ends it while the list its callback writes to, and the sources it points to, still
    // exist.
    void TearDown() override { share.reset(); }

    TTerminal terminal;
    PortList ports;
    ElementList elements;
    QWidget canvas;
    QWidget* shared = &canvas; // the canvas the share renders
    WebOptions options;
    std::unique_ptr<WebShare> share;
    std::vector<WebCommand> commands;
    quint16 port = 0;
};

TEST_F(WebServerTest, FixedRoutesOnlyEachAnswerWithTheSafeHeaders) {
    start();
    struct Case {
        const char* Request;
        int Status;
        const char* Type; // start of the Content-Type
    };
    // An unknown path gives 404, a known path with the wrong method 405. The paths with ".." come
    // both plain and percent-encoded, as decoding must not open a way to files. "/ws" without a
    // WebSocket handshake counts as unknown.
    const Case cases[] = {
        {"GET / HTTP/1.1", 200, "text/html"},
        {"GET /page.js HTTP/1.1", 200, "text/javascript"},
        {"GET /page.css HTTP/1.1", 200, "text/css"},
        {"GET /api/channels HTTP/1.1", 200, "application/json"},
        {"GET /metrics HTTP/1.1", 200, "text/plain; version=0.0.4"},
        {"GET /index.html HTTP/1.1", 404, "text/plain"},
        {"GET /../../etc/passwd HTTP/1.1", 404, "text/plain"},
        {"GET /%2e%2e/CMakeLists.txt HTTP/1.1", 404, "text/plain"},
        {"GET /ws HTTP/1.1", 404, "text/plain"},
        {"POST / HTTP/1.1", 405, "text/plain"},
        {"DELETE /metrics HTTP/1.1", 405, "text/plain"},
        {"GET /api/click HTTP/1.1", 405, "text/plain"},
    };
    for (const Case& c : cases) {
        // Written through Exchange because the table holds the method and the path just as they go
        // over the wire. The empty body is declared for each method alike.
        const HttpAnswer answer = Exchange(
            port, QByteArray(c.Request) + "\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                      "\r\nContent-Length: 0\r\n\r\n");
        EXPECT_EQ(answer.Status, c.Status) << c.Request;
        EXPECT_TRUE(answer.Headers.value("content-type").startsWith(c.Type))
            << c.Request << ": " << answer.Headers.value("content-type").constData();
        // Checked for the refusals as well as for the pages, so an error answer must not leave out
        // a protective header.
        const QByteArray policy = answer.Headers.value("content-security-policy");
        EXPECT_TRUE(policy.startsWith("default-src 'none'")) << c.Request;
        EXPECT_TRUE(policy.contains("frame-ancestors 'none'")) << c.Request;
        EXPECT_EQ(answer.Headers.value("x-content-type-options"), "nosniff") << c.Request;
        EXPECT_EQ(answer.Headers.value("x-frame-options"), "DENY") << c.Request;
    }
    // The page needs nothing from outside.
    const QByteArray page = Get(port, "/").Body;
    EXPECT_TRUE(page.contains("/page.js"));
    EXPECT_FALSE(page.contains("http:"));
    EXPECT_FALSE(page.contains("https:"));
}

// A key is optional here, but one that is given has to be right. Both keys allow viewing, in the
// query or as a Bearer header.
TEST_F(WebServerTest, OnLoopbackViewingNeedsNoKeyButAWrongKeyIsRefused) {
    start();
    EXPECT_EQ(Get(port, "/api/channels").Status, 200);
    EXPECT_EQ(Get(port, "/api/channels?key=" + kTestViewerKey).Status, 200);
    EXPECT_EQ(
        Get(port, "/api/channels", "Authorization: Bearer " + kTestControlKey + "\r\n").Status,
        200);
    EXPECT_EQ(Get(port, "/api/channels?key=0000").Status, 401);
}

TEST_F(WebServerTest, WithTheViewerKeyAskedEveryRequestNeedsAKey) {
    options.ViewerKeyAlways = true;
    start();
    EXPECT_EQ(Get(port, "/").Status, 401);
    EXPECT_EQ(Get(port, "/metrics").Status, 401);
    EXPECT_EQ(Get(port, "/?key=" + kTestViewerKey).Status, 200);
    EXPECT_EQ(Get(port, "/metrics", "Authorization: Bearer " + kTestViewerKey + "\r\n").Status,
              200);
    // The control key includes the right to view, so whoever controls needs no second key.
    EXPECT_EQ(Get(port, "/metrics?key=" + kTestControlKey).Status, 200);
    // Behind a reverse proxy the Host is the proxy's name; the key protects.
    const HttpAnswer proxied = Exchange(port, "GET /?key=" + kTestViewerKey +
                                                  " HTTP/1.1\r\nHost: dash.example\r\n"
                                                  "X-Forwarded-For: 192.0.2.7\r\n\r\n");
    // The same kind of foreign Host gets 403 in ForeignOriginsAndHostNamesAreRefused, where no
    // viewer key is demanded.
    EXPECT_EQ(proxied.Status, 200);
    Viewer without;
    // The handshake follows the same rule as the pages. The key goes in the query because a
    // browser's WebSocket cannot set an Authorization header.
    EXPECT_FALSE(without.Open(port, QStringLiteral("/ws")));
    Viewer with;
    EXPECT_TRUE(with.Open(port, QStringLiteral("/ws?key=") + QString::fromLatin1(kTestViewerKey)));
}

TEST_F(WebServerTest, RepeatedWrongKeysAreAnswered429EvenWithTheRightKeyAfterwards) {
    start();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Get(port, "/?key=" + NewWebKey()).Status, 401) << i;
    // The fifth wrong key is itself answered with 429: the four before it used up what the
    // throttle allows.
    EXPECT_EQ(Get(port, "/?key=" + NewWebKey()).Status, 429);
    EXPECT_EQ(Get(port, "/?key=" + kTestViewerKey).Status, 429);
    // The block applies to the address, so a request without a key, which would be served
    // otherwise, is refused as well.
    EXPECT_EQ(Get(port, "/").Status, 429);
    Viewer blocked;
    EXPECT_FALSE(
        blocked.Open(port, QStringLiteral("/ws?key=") + QString::fromLatin1(kTestViewerKey)));
}

TEST_F(WebServerTest, RenewedKeysReplaceTheOldOnesAtOnce) {
    options.ViewerKeyAlways = true;
    start();
    const QByteArray newViewer = NewWebKey();
    share->SetKeys({newViewer, kTestControlKey});
    // Polled, so the change may take a moment to reach the server. Once the new key works, the old
    // one must already be refused.
    EXPECT_TRUE(WaitUntil([&] { return Get(port, "/?key=" + newViewer).Status == 200; }));
    EXPECT_EQ(Get(port, "/?key=" + kTestViewerKey).Status, 401);
}

TEST_F(WebServerTest, ClicksThroughTheApiNeedTheControlKey) {
    start();
    // 403 means that the caller may view but not click, with no key or with the viewer key; 401
    // below means that the key itself is unknown.
    EXPECT_EQ(Post(port, "/api/click?x=5&y=6").Status, 403);
    EXPECT_EQ(Post(port, "/api/click?x=5&y=6&key=" + kTestViewerKey).Status, 403);
    EXPECT_EQ(Post(port, "/api/click?x=5&y=6&key=" + NewWebKey()).Status, 401);
    // Gives a command that was wrongly let through the chance to arrive; without this the list
    // could be empty merely because nothing was delivered yet.
    QApplication::processEvents();
    EXPECT_TRUE(commands.empty());
    // 202 says that the click was accepted, not that it was carried out, hence the wait for the
    // command.
    EXPECT_EQ(Post(port, "/api/click?x=5&y=6&key=" + kTestControlKey).Status, 202);
    ASSERT_TRUE(WaitUntil([&] { return !commands.empty(); }));
    EXPECT_EQ(commands.front().X, 5);
    EXPECT_EQ(commands.front().Y, 6);
    EXPECT_FALSE(commands.front().HasText);
}

TEST_F(WebServerTest, AViewerGetsTheWholeCanvasAndAReadOnlyViewerCannotClick) {
    start();
    Viewer viewer;
    ASSERT_TRUE(viewer.Open(port, QStringLiteral("/ws")));
    ASSERT_TRUE(viewer.WaitForText(QStringLiteral("\"control\":false")));
    ASSERT_TRUE(viewer.WaitForText(QStringLiteral("labor.gaux")));
    // The canvas comes with the next tick at the latest.
    ASSERT_TRUE(viewer.WaitForBinary(1, 2000));
    const QByteArray whole = viewer.Binary.front();
    // A canvas message is the letter 'W', eight more header bytes and then the PNG, which
    // therefore starts at offset 9. ASlowViewerSkipsTicksAndCatchesUpWithTheWholeCanvas reads the
    // width from bytes 1 to 4.
    ASSERT_EQ(whole.at(0), 'W');
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(whole.mid(9), "PNG"));
    EXPECT_EQ(picture.size(), QSize(120, 80));
    EXPECT_EQ(picture.pixelColor(60, 40), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(share->Viewers(), 1);

    viewer.Socket.sendTextMessage(QStringLiteral("{\"click\":[5,6]}"));
    // The refusal is awaited first, so the server has dealt with the click by the time the empty
    // command list is checked.
    ASSERT_TRUE(viewer.WaitForText(QStringLiteral("refused")));
    QApplication::processEvents();
    EXPECT_TRUE(commands.empty());

    Viewer controller;
    ASSERT_TRUE(
        controller.Open(port, QStringLiteral("/ws?key=") + QString::fromLatin1(kTestControlKey)));
    // The server's word that this viewer may control comes before the click, so a refusal later
    // could not be blamed on the handshake.
    ASSERT_TRUE(controller.WaitForText(QStringLiteral("\"control\":true")));
    controller.Socket.sendTextMessage(QStringLiteral("{\"click\":[7,8],\"text\":\"ab\"}"));
    ASSERT_TRUE(WaitUntil([&] { return !commands.empty(); }));
    EXPECT_EQ(commands.front().X, 7);
    EXPECT_EQ(commands.front().Text, QStringLiteral("ab"));
}

// A flood of clicks while the GUI thread is busy: only a few wait for it.
TEST_F(WebServerTest, ClicksFasterThanTheWindowTakesThemAreDropped) {
    start();
    Viewer controller;
    ASSERT_TRUE(
        controller.Open(port, QStringLiteral("/ws?key=") + QString::fromLatin1(kTestControlKey)));
    ASSERT_TRUE(controller.WaitForText(QStringLiteral("\"control\":true")));
    for (int i = 0; i < 500; ++i)
        controller.Socket.sendTextMessage(QStringLiteral("{\"click\":[%1,1]}").arg(i));
    // Pushes the clicks out now, because the sleep below stops the event loop that would otherwise
    // write them.
    controller.Socket.flush();
    QThread::msleep(1000); // the GUI thread busy
    // A condition that never holds makes this a pause of 300 ms, in which the commands that waited
    // are delivered.
    WaitUntil([] { return false; }, 300);
    // Both bounds matter: some clicks have to get through, yet of the 500 no more than
    // kMaxWaitingCommands may have piled up.
    EXPECT_GE(commands.size(), 1u);
    EXPECT_LE(commands.size(), static_cast<std::size_t>(WebShare::kMaxWaitingCommands));
    // Once it took them, clicks come through again.
    commands.clear();
    controller.Socket.sendTextMessage(QStringLiteral("{\"click\":[7,7]}"));
    ASSERT_TRUE(WaitUntil([&] { return !commands.empty(); }));
    EXPECT_EQ(commands.back().X, 7);
}

TEST_F(WebServerTest, ForeignOriginsAndHostNamesAreRefused) {
    start();
    Viewer foreign;
    EXPECT_FALSE(foreign.Open(port, QStringLiteral("/ws"), "http://evil.example"));
    Viewer own;
    EXPECT_TRUE(
        own.Open(port, QStringLiteral("/ws"), "http://127.0.0.1:" + QByteArray::number(port)));
    // A name that a foreign site made resolve to 127.0.0.1.
    const HttpAnswer rebound = Exchange(
        port, "GET / HTTP/1.1\r\nHost: evil.example:" + QByteArray::number(port) + "\r\n\r\n");
    EXPECT_EQ(rebound.Status, 403);
}

TEST_F(WebServerTest, ViewersBeyondTheLimitAreRefusedAndTheOthersStay) {
    options.MaxViewers = 3;
    start();
    std::vector<std::unique_ptr<Viewer>> viewers;
    // Held by pointer because a Viewer must stay where it is: its socket cannot be moved and its
    // callbacks capture `this`.
    for (int i = 0; i < 3; ++i) {
        viewers.push_back(std::make_unique<Viewer>());
        ASSERT_TRUE(viewers.back()->Open(port, QStringLiteral("/ws")));
    }
    ASSERT_TRUE(WaitUntil([&] { return share->Viewers() == 3; }));
    Viewer refused;
    EXPECT_FALSE(refused.Open(port, QStringLiteral("/ws")));
    viewers.front()->Socket.close();
    // The count has to fall to 2 before the next attempt, or the fourth viewer could meet a limit
    // that is still reached.
    ASSERT_TRUE(WaitUntil([&] { return share->Viewers() == 2; }));
    Viewer fourth;
    EXPECT_TRUE(fourth.Open(port, QStringLiteral("/ws")));
}

TEST_F(WebServerTest, ViewersThatCameAndWentLeaveNoConnectionBehind) {
    options.MaxConnections = 10;
    start();
    // 30 rounds against a limit of 10: if each viewer left its connection counted, the eleventh
    // could no longer connect.
    for (int i = 0; i < 30; ++i) {
        Viewer viewer;
        ASSERT_TRUE(viewer.Open(port, QStringLiteral("/ws"))) << i;
        viewer.Socket.close();
        // Waiting for 0 keeps at most one viewer alive at a time, so only leftovers could use up
        // the limit.
        ASSERT_TRUE(WaitUntil([&] { return share->Viewers() == 0; })) << i;
    }
    EXPECT_EQ(Get(port, "/api/channels").Status, 200);
}

TEST_F(WebServerTest, AThousandConnectionsNeitherStopTheServerNorStayOpen) {
    options.MaxConnections = 50;
    start();
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    // connectToHost returns without waiting for the connection, so the attempts overlap instead of
    // coming one after the other.
    for (int i = 0; i < 1000; ++i) {
        flood.push_back(std::make_unique<QTcpSocket>());
        flood.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    // Those beyond the limit are closed as the server takes them.
    int open = 0;
    WaitUntil([&] {
        open = 0;
        for (const auto& socket : flood)
            open += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return open <= 50;
    });
    EXPECT_LE(open, 50);
    // Destroying the sockets closes the connections that still take up places, which the request
    // below needs.
    flood.clear();
    // Once they are gone, requests are served again.
    EXPECT_TRUE(WaitUntil([&] { return Get(port, "/api/channels").Status == 200; }));
}

// A viewer that stops reading: its frames wait in the server only up to the bound,
// the ticks it cannot take are skipped, another viewer gets every one, and once it
// reads again it gets the canvas as it is now.
TEST_F(WebServerTest, ASlowViewerSkipsTicksAndCatchesUpWithTheWholeCanvas) {
    // Smaller than one frame: 300 * 200 pixels with three random bytes each make about 180,000
    // bytes, against a bound of 65,536.
    options.MaxQueuedBytes = 64 * 1024;
    // A canvas of noise, so every frame is as large as PNG makes it.
    class Noise : public QWidget {
        void paintEvent(QPaintEvent*) override {
            QImage image(size(), QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, QRandomGenerator::global()->generate());
            QPainter(this).drawImage(0, 0, image);
        }
    } noise;
    noise.resize(300, 200);
    // Has to come before start(), which copies this pointer into the sources of the share.
    shared = &noise;
    start();
    Viewer fast;
    ASSERT_TRUE(fast.Open(port, QStringLiteral("/ws")));
    // A bare socket instead of a Viewer, as the test itself must decide when bytes are read; a
    // QWebSocket would read on its own.
    QTcpSocket slow;
    // Set before connecting, so that the kernel takes little and the frames soon back up into the
    // server.
    slow.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    slow.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(slow.waitForConnected(2000));
    slow.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray received;
    ASSERT_TRUE(WaitUntil([&] {
        received += slow.readAll();
        return received.contains("\r\n\r\n");
    }));
    // 101 is the switch to the WebSocket protocol; from here on the connection carries frames and
    // no HTTP.
    ASSERT_TRUE(received.startsWith("HTTP/1.1 101"));
    ASSERT_TRUE(WaitUntil([&] { return share->Viewers() == 2; }));
    slow.setReadBufferSize(1); // Qt then leaves the rest in the kernel

    // Each tick a new size, so each frame is a whole canvas.
    constexpr int kTicks = 40;
    for (int tick = 0; tick < kTicks; ++tick) {
        // The width alternates between 300 and 301. The last tick is number 39, an odd one, so a
        // viewer that is up to date ends with 301.
        noise.resize(300 + tick % 2, 200);
        share->Tick();
        // Lets the event loop run for 30 ms between ticks, so that the fast viewer can receive
        // what was sent.
        WaitUntil([] { return false; }, 30);
    }
    // The fast viewer keeps up (a frame larger than the bound may make it skip one
    // and catch up) and ends with the last canvas, 301 pixels wide.
    const auto width = [](const QByteArray& message) {
        return qFromBigEndian<qint32>(message.constData() + 1);
    };
    ASSERT_TRUE(WaitUntil(
        [&] { return fast.Binary.size() >= kTicks - 5 && width(fast.Binary.back()) == 301; },
        10000))
        << fast.Binary.size() << " of " << kTicks;

    // Reading again: what waited, then the whole canvas as it is now.
    slow.setReadBufferSize(0);
    // The read that completed the handshake may have brought the first frame bytes along. Dropping
    // them would make the frame parser start in the middle of a frame.
    QByteArray stream = received.mid(received.indexOf("\r\n\r\n") + 4);
    // Collects for the full 3 seconds: the condition stays false on purpose, as it is not known
    // how many frames are still to come.
    WaitUntil(
        [&] {
            slow.waitForReadyRead(200);
            stream += slow.readAll();
            return false;
        },
        3000);
    // The server's frames: 0x82 binary, 0x81 text, lengths of 7, 16 or 64 bits.
    QList<QByteArray> pictures;
    for (qsizetype at = 0; at + 2 <= stream.size();) {
        const auto kind = static_cast<unsigned char>(stream[at]);
        // A length byte of 126 or 127 says that the real length follows in 2 or 8 bytes. A frame
        // of 180,000 bytes needs the long form, so its content starts at offset 10. Frames from a
        // server are not masked, so no key sits in between.
        quint64 length = static_cast<unsigned char>(stream[at + 1]) & 0x7f;
        qsizetype header = 2;
        if (length == 126) {
            length = qFromBigEndian<quint16>(stream.constData() + at + 2);
            header = 4;
        } else if (length == 127) {
            length = qFromBigEndian<quint64>(stream.constData() + at + 2);
            header = 10;
        }
        // The last frame may have arrived only in part; it is left out.
        if (at + header + static_cast<qsizetype>(length) > stream.size())
            break;
        if (kind == 0x82)
            pictures << stream.mid(at + header, static_cast<qsizetype>(length));
        at += header + static_cast<qsizetype>(length);
    }
    // Fewer than 20 pictures for 40 ticks: the server must have dropped ticks for this viewer
    // instead of queueing them.
    EXPECT_LT(pictures.size(), kTicks / 2) << "the slow viewer skipped ticks";
    ASSERT_FALSE(pictures.isEmpty());
    EXPECT_EQ(width(pictures.back()), 301) << "caught up with the last canvas";
}

TEST_F(WebServerTest, WithACertificateEverythingGoesOverTls) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    options.CertificateFile = folder.filePath(QStringLiteral("cert.pem"));
    options.PrivateKeyFile = folder.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // Makes a self-signed certificate for one day. "-nodes" leaves the private key without a
    // passphrase, which nobody could enter here.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   options.PrivateKeyFile, QStringLiteral("-out"), options.CertificateFile,
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1")});
    ASSERT_TRUE(openssl.waitForFinished(30000));
    ASSERT_EQ(openssl.exitCode(), 0);
    start();

    QSslSocket secure;
    // No authority stands behind the self-signed certificate, so checking it would end the
    // handshake.
    secure.setPeerVerifyMode(QSslSocket::VerifyNone);
    secure.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(secure.waitForEncrypted(5000)) << secure.errorString().toStdString();
    secure.write("GET /api/channels HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                 "\r\n\r\n");
    QByteArray answer;
    ASSERT_TRUE(WaitUntil([&] {
        answer += secure.readAll();
        // The port list is empty, so the body is "[]", which serves as the mark that the answer is
        // complete.
        return answer.endsWith("[]");
    })) << answer.constData();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200"));

    Viewer viewer;
    // The certificate errors have to be ignored while the signal is being handled; after that the
    // handshake has already failed. Hence the connection is made before Open.
    QObject::connect(&viewer.Socket, &QWebSocket::sslErrors, &viewer.Socket,
                     [&viewer] { viewer.Socket.ignoreSslErrors(); });
    ASSERT_TRUE(viewer.Open(port, QStringLiteral("/ws"), {}, true));
    EXPECT_TRUE(viewer.WaitForBinary(1, 3000));

    // Plain HTTP gets no answer on a TLS port.
    EXPECT_EQ(Get(port, "/").Status, 0);
    // Unreadable files: the server does not start, and says why.
    options.PrivateKeyFile = folder.filePath(QStringLiteral("fehlt.pem"));
    // A second share, since the first one is already running with readable files.
    WebShare other(WebShareSources{&canvas, &elements, &terminal, &ports, {}, {}});
    EXPECT_TRUE(other.Start(options).contains(QStringLiteral("fehlt.pem")));
}

TEST_F(WebServerTest, OversizedSlowAndIdleRequestsAreCutOff) {
    options.IdleMs = 400;
    options.MaxRequestBytes = 8 * 1024;
    start();
    // Headers far beyond the limit.
    const QByteArray huge =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Filler: " + QByteArray(200'000, 'a') + "\r\n\r\n";
    // About 200,000 bytes against a limit of 8,192. Status 0 means that the connection ended
    // without an HTTP answer.
    EXPECT_EQ(Exchange(port, huge).Status, 0);
    // A body far beyond the limit.
    const QByteArray body = "POST /api/click?x=1&y=1&key=" + kTestControlKey +
                            " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 300000\r\n\r\n" +
                            QByteArray(300'000, 'b');
    // The control key is the right one, so the size alone stands against this click; that no
    // command came of it is checked at the end.
    EXPECT_EQ(Exchange(port, body).Status, 0);
    // A request that never ends: closed after the idle time.
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(slow.waitForConnected(2000));
    // Breaks off within a header name, so the server goes on waiting for the rest.
    slow.write("GET / HTTP/1.1\r\nHo");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitUntil([&] { return slow.state() != QAbstractSocket::ConnectedState; }, 3000));
    // 300 and not 400, because the server may have begun counting before this clock was started.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_TRUE(commands.empty());
    // After all the connections that were cut off, an ordinary request still has to be served.
    EXPECT_EQ(Get(port, "/").Status, 200);
}

} // namespace
} // namespace gaugix::testing
