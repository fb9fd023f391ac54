/*
 * Drives a browser by sending JSON commands to a chromedriver process on a free local port. Start
 * has to succeed first: it launches the process, waits until it is ready and keeps the session id
 * that the later commands put into their paths. Each command goes through call, which waits up to
 * 30 seconds for the reply and returns its "value". The destructor ends the session first and the
 * process after it.
 */
#include "web_driver.h"

#include "../ports/dies_with_test.h"
#include "main_window_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>

namespace gaugix::testing {

namespace {

// Built at the first request and not at program load, when no QApplication exists yet; all drivers
// share it.
QNetworkAccessManager& network() {
    static QNetworkAccessManager manager;
    return manager;
}

} // namespace

// The session is deleted while chromedriver still runs, because chromedriver is what closes
// Chromium. Without a session there is nothing to delete.
WebDriver::~WebDriver() {
    if (!m_session.isEmpty())
        call("DELETE", QStringLiteral("/session/") + m_session, QJsonValue());
    m_driver.kill();
    m_driver.waitForFinished();
}

bool WebDriver::Start() {
    {
        // Port 0 lets the system choose a free port. The inner block destroys the probe, and so
        // releases the port, before chromedriver is told to listen there.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
    }
    gaugix::test::DiesWithTest(m_driver);
    m_driver.start(QStringLiteral("/usr/bin/chromedriver"),
                   {QStringLiteral("--port=%1").arg(m_port)});
    if (!m_driver.waitForStarted(5000)) {
        Error = QStringLiteral("chromedriver fehlt (scripts/install-deps.sh)");
        return false;
    }
    // Until chromedriver listens, call returns no object, "ready" then reads as false and the
    // question is asked again.
    if (!WaitUntil([this] {
            return call("GET", QStringLiteral("/status"), QJsonValue())
                .toObject()
                .value(QStringLiteral("ready"))
                .toBool();
        })) {
        Error = QStringLiteral("chromedriver antwortet nicht");
        return false;
    }
    // The fixed window size and the scale factor of 1 keep the coordinates given to ClickAt the
    // same on any screen.
    const QJsonObject chrome{
        {QStringLiteral("binary"), QStringLiteral("/usr/bin/chromium")},
        {QStringLiteral("args"),
         QJsonArray{QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--disable-gpu"), QStringLiteral("--window-size=1000,800"),
                    QStringLiteral("--force-device-scale-factor=1")}}};
    const QJsonObject capabilities{
        {QStringLiteral("capabilities"),
         QJsonObject{{QStringLiteral("alwaysMatch"),
                      QJsonObject{{QStringLiteral("goog:chromeOptions"), chrome}}}}}};
    // A refused session has no "sessionId" in its value, which leaves m_session empty; the
    // destructor relies on that too.
    m_session = call("POST", QStringLiteral("/session"), capabilities)
                    .toObject()
                    .value(QStringLiteral("sessionId"))
                    .toString();
    if (m_session.isEmpty())
        Error = QStringLiteral("keine Chromium-Sitzung");
    return !m_session.isEmpty();
}

bool WebDriver::Open(const QString& url) {
    call("POST", QStringLiteral("/session/%1/url").arg(m_session),
         QJsonObject{{QStringLiteral("url"), url}});
    return true;
}

// The script has to use `return` to hand a value back. If it throws, the result is WebDriver's
// error object instead.
QJsonValue WebDriver::Run(const QString& script) {
    return call(
        "POST", QStringLiteral("/session/%1/execute/sync").arg(m_session),
        QJsonObject{{QStringLiteral("script"), script}, {QStringLiteral("args"), QJsonArray()}});
}

bool WebDriver::ClickAt(int x, int y) {
    // The coordinates count from the top left corner of the viewport, not from an element or the
    // last pointer position. Button 0 is the left one.
    const QJsonArray steps{QJsonObject{{QStringLiteral("type"), QStringLiteral("pointerMove")},
                                       {QStringLiteral("x"), x},
                                       {QStringLiteral("y"), y},
                                       {QStringLiteral("origin"), QStringLiteral("viewport")}},
                           QJsonObject{{QStringLiteral("type"), QStringLiteral("pointerDown")},
                                       {QStringLiteral("button"), 0}},
                           QJsonObject{{QStringLiteral("type"), QStringLiteral("pointerUp")},
                                       {QStringLiteral("button"), 0}}};
    const QJsonObject mouse{{QStringLiteral("type"), QStringLiteral("pointer")},
                            {QStringLiteral("id"), QStringLiteral("maus")},
                            {QStringLiteral("actions"), steps}};
    call("POST", QStringLiteral("/session/%1/actions").arg(m_session),
         QJsonObject{{QStringLiteral("actions"), QJsonArray{mouse}}});
    return true;
}

bool WebDriver::Type(const QString& keys) {
    QJsonArray steps;
    for (const QChar key : keys) {
        steps.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("keyDown")},
                                 {QStringLiteral("value"), QString(key)}});
        steps.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("keyUp")},
                                 {QStringLiteral("value"), QString(key)}});
    }
    const QJsonObject keyboard{{QStringLiteral("type"), QStringLiteral("key")},
                               {QStringLiteral("id"), QStringLiteral("tastatur")},
                               {QStringLiteral("actions"), steps}};
    call("POST", QStringLiteral("/session/%1/actions").arg(m_session),
         QJsonObject{{QStringLiteral("actions"), QJsonArray{keyboard}}});
    return true;
}

QJsonValue WebDriver::call(const QByteArray& method, const QString& path, const QJsonValue& body) {
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A null body, as GET and DELETE pass it, sends no data.
    const QByteArray data =
        body.isObject() ? QJsonDocument(body.toObject()).toJson() : QByteArray();
    QNetworkReply* reply = network().sendCustomRequest(request, method, data);
    WaitUntil([reply] { return reply->isFinished(); }, 30000);
    // An empty or unreadable reply ends as an undefined value, which callers turn into an empty
    // object, false or an empty string.
    const QJsonValue value =
        QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("value"));
    reply->deleteLater();
    return value;
}

} // namespace gaugix::testing
