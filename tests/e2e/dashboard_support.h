// What the whole-program tests against gaugix-devsim share: bounded waiting on the
// event loop, a pair of free UDP ports, dialogs answered by the test, and the value
// lines of a recorder file.
#pragma once

#include "ui/project/file_handling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QUdpSocket>

#include <functional>
#include <utility>

namespace gaugix::test {

inline bool WaitUntil(const std::function<bool()>& condition, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

// Two UDP ports on 127.0.0.1 that were free a moment ago: Gaugix's and the device's.
inline std::pair<quint16, quint16> FreeUdpPortPair() {
    QUdpSocket probeA;
    QUdpSocket probeB;
    probeA.bind(QHostAddress::LocalHost, 0);
    probeB.bind(QHostAddress::LocalHost, 0);
    return {probeA.localPort(), probeB.localPort()};
}

// Dialogs cancelled, messages collected.
inline DialogHooks CollectingHooks(QStringList& messages) {
    DialogHooks hooks;
    hooks.OpenFileName = [](QWidget*, const FileDialogSetup&) { return QString(); };
    hooks.SaveFileName = hooks.OpenFileName;
    hooks.Message = [&messages](QWidget*, const QString& text) { messages.push_back(text); };
    return hooks;
}

// The recorder file's lines without its "---" lines.
inline QStringList ValueLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList values;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith("---"))
            values << QString::fromUtf8(line);
    return values;
}

} // namespace gaugix::test
