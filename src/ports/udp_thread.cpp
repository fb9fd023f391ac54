#include "udp_thread.h"

#include "protocol/command_framer.h"
#include "receive_handler.h"
#include "text/number_text.h"

#include <QVariant>

namespace gaugix {

namespace {

// Larger than any UDP payload, so no datagram is ever cut.
constexpr qint64 kBufferSize = 65536;
// The default receive buffer overflows above about 50 thousand datagrams a second.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;

bool toPort(const std::string& text, quint16& port) {
    int32_t value = 0;
    if (!TextToInt(text, value) || value > 65535)
        return false;
    port = static_cast<quint16>(value);
    return true;
}

} // namespace

TUDPThread::TUDPThread(const UdpSettings& settings, const UdpThreadLinks& links)
    : m_settings(settings), m_links(links), m_buffer(new char[kBufferSize]) {}

TUDPThread::~TUDPThread() = default;

bool TUDPThread::Open() {
    QHostAddress local;
    quint16 localPort = 0;
    if (!local.setAddress(QString::fromStdString(m_settings.LocalIp)) ||
        !m_peer.setAddress(QString::fromStdString(m_settings.ClientIp)) ||
        !toPort(m_settings.LocalPort, localPort) || !toPort(m_settings.ClientPort, m_peerPort))
        return false;

    m_socket = new QUdpSocket(this);
    // Not shared: a port already taken by another program must fail the connect.
    bool ok = m_socket->bind(local, localPort, QAbstractSocket::DontShareAddress);
    if (ok) {
        m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                  kReceiveBufferBytes);
        // Connected, the system drops datagrams of other senders before we see them.
        m_socket->connectToHost(m_peer, m_peerPort, QIODevice::ReadWrite);
        ok = m_socket->state() == QAbstractSocket::ConnectedState;
    }
    if (!ok) {
        delete m_socket;
        m_socket = nullptr;
    }
    return ok;
}

void TUDPThread::StartReading() {
    if (m_socket == nullptr)
        return;
    connect(m_socket, &QUdpSocket::readyRead, this, &TUDPThread::readDatagrams);
    readDatagrams();
}

void TUDPThread::readDatagrams() {
    if (m_socket == nullptr || m_stopping)
        return;
    // Read until the socket is empty. Every readDatagram also re-arms the socket's
    // read notification, so it is called at least once per wake-up.
    for (;;) {
        const qint64 size =
            m_socket->readDatagram(m_buffer.get(), kBufferSize, &m_sender, &m_senderPort);
        if (size < 0)
            break;
        // A datagram that was queued before the socket was connected can come from anyone.
        if (m_senderPort != m_peerPort || m_sender != m_peer)
            continue;
        ReceiveHandler handler(*m_links.Terminal,
                               m_links.IsTerminalPort->load() ? m_links.Echo : nullptr);
        DatagramFramer::Feed(m_buffer.get(), static_cast<std::size_t>(size), handler);
    }
}

void TUDPThread::Write(const QByteArray& bytes) {
    if (m_socket == nullptr || m_stopping)
        return;
    m_socket->write(bytes); // one datagram; send errors are not reported
}

void TUDPThread::Close() {
    m_stopping = true;
    delete m_socket;
    m_socket = nullptr;
}

} // namespace gaugix
