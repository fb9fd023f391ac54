#include "com_port.h"

#include "connect_failure.h"

#include <QSerialPortInfo>

namespace gaugix {

TComPort::TComPort(PortList& list, const PortEnvironment& environment)
    : TGXPort(list, environment) {
    FileSet = ClassFileSet;
    // The worker's report arrives queued, so this runs on the GUI thread.
    connect(this, &TComPort::ErrorMessage, this, [this](const QString& text) {
        if (m_environment.ShowReadError)
            m_environment.ShowReadError(text.toStdString());
    });
}

TComPort::~TComPort() {
    Disconnect();
}

void TComPort::Connect() {
    if (Connected)
        return;
    m_lost.store(false);
    m_endedLost = false;
    const ComThreadLinks links{m_environment.Terminal, m_environment.Echo, &IsTerminalPort,
                               &m_lost};
    m_worker = new TComThread(m_settings, links);
    connect(m_worker, &TComThread::ErrorMessage, this, &TComPort::ErrorMessage);
    Connected = m_thread.OpenWorker(m_worker, Failure);
    // Recorded for a reconnect, which must find this very device again.
    if (Connected)
        m_device = ProbeDevice(m_settings.PortName);
}

void TComPort::StartReceiving() {
    if (!Connected)
        return;
    m_thread.StartReading(m_worker);
}

void TComPort::Disconnect() {
    if (!m_thread.Running())
        return;
    Connected = false;
    m_thread.CloseWorker(m_worker);
    m_endedLost = m_lost.load();
    if (m_endedLost)
        Failure = SerialLostText(m_settings.PortName);
    m_lost.store(false); // a closed port is not a lost one
}

void TComPort::Send(std::string_view text) {
    if (!Connected)
        return;
    TComThread* worker = m_worker;
    m_thread.Post([worker, bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()))] {
        worker->Write(bytes);
    });
}

QStringList TComPort::AvailablePorts() {
    // Adapters and boards on USB first (ttyUSB0, ttyACM0): what a user plugs in is
    // what they want, more often than a built-in port.
    QStringList usb;
    QStringList others;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        (info.hasVendorIdentifier() ? usb : others) << info.portName();
    return usb + others;
}

} // namespace gaugix
