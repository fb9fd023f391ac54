/*
 * Runs a TCP connection through a worker in its own thread and learns the outcome from shared
 * flags. Connect resets them before the worker exists. Disconnect closes the worker first, then
 * collects the result and clears them.
 */
#include "tcp_port.h"

namespace gaugix {

TTCPPort::TTCPPort(PortList& list, const PortEnvironment& environment)
    : TGXPort(list, environment) {
    FileSet = ClassFileSet;
}

TTCPPort::~TTCPPort() {
    Disconnect();
}

void TTCPPort::Connect() {
    if (Connected)
        return;
    m_established.store(false);
    m_lost.store(false);
    m_endedLost = false;
    m_lostReason.clear();
    m_worker = new TTCPThread(m_settings, TcpThreadLinks{m_environment.Terminal, m_environment.Echo,
                                                         &IsTerminalPort, &m_established, &m_lost,
                                                         &m_lostReason});
    Connected = m_thread.OpenWorker(m_worker, Failure);
}

void TTCPPort::StartReceiving() {
    if (!Connected)
        return;
    m_thread.StartReading(m_worker);
}

void TTCPPort::Disconnect() {
    if (!m_thread.Running())
        return;
    Connected = false;
    m_thread.CloseWorker(m_worker);
    // Read between closing the worker and the reset below, which would erase the loss;
    // m_lostReason has no lock of its own.
    m_endedLost = m_lost.load();
    if (m_endedLost)
        Failure = m_lostReason;
    m_lost.store(false); // a closed port is not a lost one
    m_established.store(false);
}

void TTCPPort::Send(std::string_view text) {
    if (!Connected)
        return;
    TTCPThread* worker = m_worker;
    // The lambda owns a copy of the bytes, since the caller's view may be gone when the thread
    // runs it.
    m_thread.Post([worker, bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()))] {
        worker->Write(bytes);
    });
}

} // namespace gaugix
