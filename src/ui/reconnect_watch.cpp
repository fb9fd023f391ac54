#include "reconnect_watch.h"

#include "app_context.h"
#include "com_port.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace gaugix {

namespace {

// A device path as typed ("/dev/pts/3") or a name the system lists ("ttyUSB0").
bool devicePresent(const QString& portName) {
    if (portName.startsWith(QLatin1Char('/')))
        return QFileInfo::exists(portName);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (info.portName() == portName)
            return true;
    return QFileInfo::exists(QStringLiteral("/dev/") + portName);
}

} // namespace

ReconnectWatch::ReconnectWatch(QObject* parent, AppContext& context)
    : QObject(parent), m_context(context), DevicePresent(devicePresent) {
    m_timer.setInterval(kRetryInterval);
    connect(&m_timer, &QTimer::timeout, this, &ReconnectWatch::Tick);
}

void ReconnectWatch::UserConnected(bool connected) {
    m_wanted = connected;
    m_retrying = false;
    if (connected)
        m_timer.start();
    else
        m_timer.stop();
}

void ReconnectWatch::UserDisconnected() {
    m_wanted = false;
    m_retrying = false;
    m_timer.stop();
}

void ReconnectWatch::Tick() {
    if (!m_wanted || m_context.Terminal.Connected.load()) {
        m_retrying = false;
        return;
    }
    // The connection has ended by itself: was it a device that asked for retries?
    bool present = true;
    bool lostWithOption = false;
    for (TGXPort* port : m_context.Ports.Ports()) {
        auto* serial = dynamic_cast<TComPort*>(port);
        if (serial == nullptr || !serial->AutoReconnect())
            continue;
        if (serial->EndedLost())
            lostWithOption = true;
        present = present && DevicePresent(QString::fromStdString(serial->PortName()));
    }
    if (lostWithOption)
        m_retrying = true;
    if (!m_retrying) {
        // Ended for another reason: nothing to come back to.
        UserDisconnected();
        return;
    }
    if (present)
        m_context.Terminal.Connect();
}

} // namespace gaugix
