/*
 * Passes a UDP port's calls on to its worker thread: each lambda captures the worker pointer and
 * is run by m_thread, so the socket is not touched from here. StartReceiving and Send do nothing
 * unless Connect has succeeded.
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
    m_thread.Start(m_worker);
    TUDPThread* worker = m_worker;
    Connected = m_thread.RunAndWait([worker] { return worker->Open(); });
    if (!Connected) {
        // Nothing stays running after a failed connect.
        m_thread.Stop({});
        m_worker = nullptr;
    }
}

void TUDPPort::StartReceiving() {
    if (!Connected)
        return;
    TUDPThread* worker = m_worker;
    m_thread.Post([worker] { worker->StartReading(); });
}

void TUDPPort::Disconnect() {
    if (!m_thread.Running())
        return;
    // Cleared first, so Send and StartReceiving hand nothing more to a worker that is about to
    // close.
    Connected = false;
    TUDPThread* worker = m_worker;
    m_thread.Stop([worker] { worker->Close(); });
    m_worker = nullptr;
}

void TUDPPort::Send(std::string_view text) {
    if (!Connected)
        return;
    TUDPThread* worker = m_worker;
    // The text is copied here, because the characters behind the view may be gone when Write runs.
    m_thread.Post([worker, bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()))] {
        worker->Write(bytes);
    });
}

} // namespace gaugix
