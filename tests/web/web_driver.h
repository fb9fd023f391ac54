// A real browser for the tests: Debian's headless Chromium driven through
// chromedriver's WebDriver protocol (JSON over HTTP on 127.0.0.1).
#pragma once

#include <QJsonValue>
#include <QProcess>
#include <QString>

namespace gaugix::testing {

class WebDriver {
public:
    ~WebDriver();
    // Starts chromedriver and a headless Chromium session; false with Error set.
    bool Start();
    bool Open(const QString& url);
    // Runs `script` in the page (a function body; `arguments` as in WebDriver).
    QJsonValue Run(const QString& script);
    // A left click at a point of the viewport, as a user's mouse would do it.
    bool ClickAt(int x, int y);
    // Keys typed into what has the focus, as a user's keyboard would ("\uE007" is
    // Enter, "\uE00C" Escape).
    bool Type(const QString& keys);
    QString Error;

private:
    QJsonValue call(const QByteArray& method, const QString& path, const QJsonValue& body);

    QProcess m_driver;
    quint16 m_port = 0;
    QString m_session;
};

} // namespace gaugix::testing
