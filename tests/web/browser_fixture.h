// A main window sharing its dashboard with a real browser (Debian's headless
// Chromium), its UDP port talking to a peer on 127.0.0.1.
#pragma once

#include "web_client.h"
#include "web_driver.h"

#include "main_window_fixture.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "web/web_share.h"

#include <QJsonObject>
#include <QPushButton>

#include <memory>

namespace gaugix::testing {

// Sets up the main window with its UDP port aimed at a local socket, shares the window's canvas,
// elements, terminal and ports over HTTP, and starts a browser. A test places its instruments,
// calls connect, then opens page() with or without a key. Values sent to the window's port show up
// in browserCanvas, and a click at a viewportPoint comes back as a datagram that next reads.
class BrowserTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Port 0 lets the system pick a free port, so the bind has to come before localPort is
        // read.
        ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
        UseUdpPortTo(peer.localPort());
        WebShareSources sources;
        sources.Canvas = form->RunSheet->Canvas();
        sources.Elements = &context->Elements;
        sources.Terminal = &context->Terminal;
        sources.Ports = &context->Ports;
        sources.ProjectName = [] { return QStringLiteral("labor.gaux"); };
        share = std::make_unique<WebShare>(sources);
        options.Keys = {NewWebKey(), kTestControlKey};
        ASSERT_EQ(share->Start(options), QString());
        ASSERT_TRUE(browser.Start()) << browser.Error.toStdString();
    }

    void TearDown() override {
        // The share holds raw pointers into the window's context, so it goes before the base class
        // takes the window down.
        share.reset();
        MainWindowFixture::TearDown();
    }

    void connect() {
        SelectPage(1);
        SelectPage(0);
        QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
        ASSERT_TRUE(Terminal().Connected.load());
    }

    QString page(const QByteArray& key = {}) const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(share->Port()) +
               (key.isEmpty() ? QString() : QStringLiteral("?key=") + QString::fromLatin1(key));
    }

    // Reads hidden elements too, as textContent ignores visibility. The id lands inside a quoted
    // script string and must not contain a quote.
    QString text(const char* id) {
        return browser
            .Run(QStringLiteral("return document.getElementById('%1').textContent;")
                     .arg(QLatin1String(id)))
            .toString();
    }

    // The browser canvas's own pixels (not its scaled picture on the screen).
    QImage browserCanvas() {
        const QString url =
            browser.Run(QStringLiteral("return document.getElementById('canvas').toDataURL();"))
                .toString();
        QImage image;
        // A data URL carries its base64 after the first comma.
        image.loadFromData(QByteArray::fromBase64(url.section(',', 1).toLatin1()), "PNG");
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Where a canvas point lies in the browser's viewport, once the page drew the
    // canvas (before, it has no size).
    QPoint viewportPoint(QPoint canvasPoint) {
        // EXPECT, because ASSERT cannot return from a function with a result; after a timeout the
        // sums still run.
        EXPECT_TRUE(WaitUntil(
            [&] { return browser.Run(QStringLiteral("return window.gaugixFrames;")).toInt() > 0; },
            8000));
        const QJsonObject box =
            browser
                .Run(QStringLiteral("const c = document.getElementById('canvas');"
                                    "const r = c.getBoundingClientRect();"
                                    "return {x: r.left, y: r.top, scale: r.width / c.width};"))
                .toObject();
        const double scale = box.value(QStringLiteral("scale")).toDouble();
        // The half aims at the pixel's middle: left 10, scale 0.5 and canvas x 100 give 10 +
        // 50.25, cut to 60.
        return {static_cast<int>(box.value(QStringLiteral("x")).toDouble() +
                                 (canvasPoint.x() + 0.5) * scale),
                static_cast<int>(box.value(QStringLiteral("y")).toDouble() +
                                 (canvasPoint.y() + 0.5) * scale)};
    }

    // Takes one datagram per call, oldest first; after three silent seconds the placeholder makes
    // a comparison fail readably.
    QByteArray next() {
        if (!WaitUntil([&] { return peer.hasPendingDatagrams(); }, 3000))
            return "(nothing)";
        QByteArray datagram(static_cast<int>(peer.pendingDatagramSize()), '\0');
        peer.readDatagram(datagram.data(), datagram.size());
        return datagram;
    }

    QUdpSocket peer;
    WebOptions options;
    std::unique_ptr<WebShare> share;
    WebDriver browser;
};

} // namespace gaugix::testing
