/*
 * Runs a UDP link through a worker in its own thread, made anew by each successful pass through
 * Connect's guard and closed by Disconnect.
 */
#include "udp_port.h"

namespace gaugix {

TUDPPort::TUDPPort(PortList& list, const PortEnvironment& environment)
    : TGXPort(list, environment) {
    FileSet = ClassFileSet;
}

TUDPPort::~TUDPPort() {
    Disconnect();
}

void TUDPPort::Connect() {
    if (Connected)
        return;
    m_worker = new TUDPThread(
        m_settings, UdpThreadLinks{m_environment.Terminal, m_environment.Echo, &IsTerminalPort});
    Connected = m_thread.OpenWorker(m_worker, Failure);
}

void TUDPPort::StartReceiving() {
    if (!Connected)
        return;
    m_thread.StartReading(m_worker);
}

void TUDPPort::Disconnect() {
    // m_worker keeps its old value after a disconnect, so the thread's state decides here, not the
    // pointer.
    if (!m_thread.Running())
        return;
    Connected = false;
    m_thread.CloseWorker(m_worker);
}

void TUDPPort::Send(std::string_view text) {
    if (!Connected)
        return;
    TUDPThread* worker = m_worker;
    // Copied because the write may run after the caller's text is gone.
    m_thread.Post([worker, bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()))] {
        worker->Write(bytes);
    });
}

} // namespace gaugix
