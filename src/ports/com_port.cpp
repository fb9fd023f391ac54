/*
 * Runs a serial port through a worker object on a thread of its own. Connect waits for the
 * worker's open, while receiving and writing are posted without waiting. Disconnect has the worker
 * close the line before the thread stops.
 */
#include "com_port.h"

#include <QSerialPortInfo>

namespace gaugix {

TComPort::TComPort(PortList& list, const PortEnvironment& environment)
    : TGXPort(list, environment) {
    FileSet = ClassFileSet;
}

TComPort::~TComPort() {
    Disconnect();
}

void TComPort::Connect() {
    if (Connected)
        return;
    m_lost.store(false);
    const ComThreadLinks links{m_environment.Terminal, m_environment.Echo, &IsTerminalPort,
                               &m_lost};
    m_worker = new TComThread(m_settings, links);
    connect(m_worker, &TComThread::ErrorMessage, this, &TComPort::ErrorMessage);
    m_thread.Start(m_worker);
    TComThread* worker = m_worker;
    Connected = m_thread.RunAndWait([worker] { return worker->Open(); });
    if (!Connected) {
        // Nothing stays running after a failed connect.
        m_thread.Stop({});
        m_worker = nullptr;
    }
}

void TComPort::StartReceiving() {
    if (!Connected)
        return;
    // The posted code takes a copy of the pointer, so the worker's thread does not read m_worker,
    // which Disconnect sets to null.
    TComThread* worker = m_worker;
    m_thread.Post([worker] { worker->StartReading(); });
}

void TComPort::Disconnect() {
    if (!m_thread.Running())
        return;
    Connected = false;
    TComThread* worker = m_worker;
    // The worker holds a pointer to m_lost, so it is stopped before that flag is reset.
    m_thread.Stop([worker] { worker->Close(); });
    m_worker = nullptr;
    m_lost.store(false); // a closed port is not a lost one
}

void TComPort::Send(std::string_view text) {
    if (!Connected)
        return;
    TComThread* worker = m_worker;
    // The text is copied because the caller's view may be gone when the worker writes.
    m_thread.Post([worker, bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()))] {
        worker->Write(bytes);
    });
}

QStringList TComPort::AvailablePorts() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

} // namespace gaugix
