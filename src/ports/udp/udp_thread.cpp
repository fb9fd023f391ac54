#include "udp_thread.h"

#include "connect_failure.h"
#include "protocol/command_framer.h"
#include "receive_handler.h"
#include "text/number_text.h"

#include <QNetworkProxy>
#include <QVariant>

namespace gaugix {

namespace {

// Larger than any UDP payload, so no datagram is ever cut.
constexpr std::size_t kBufferSize = 65536;
// The default receive buffer overflows above about 50 thousand datagrams a second.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;

bool toUdpPort(const std::string& text, quint16& port) {
    int32_t value = 0;
    if (!TextToInt(text, value) || value > 65535)
        return false;
    port = static_cast<quint16>(value);
    return true;
}

} // namespace

TUDPThread::TUDPThread(const UdpSettings& settings, const UdpThreadLinks& links)
    : m_settings(settings), m_links(links), m_buffer(new char[kBufferSize]),
      // Untouched pages of the slots cost no memory: short datagrams use one page each.
      m_slots(new char[kBatch * kBufferSize]), m_vectors(new iovec[kBatch]),
      m_messages(new mmsghdr[kBatch]), m_senders(new sockaddr_storage[kBatch]) {
    for (int i = 0; i < kBatch; ++i) {
        m_vectors[i] =
            iovec{m_slots.get() + static_cast<std::size_t>(i) * kBufferSize, kBufferSize};
        m_messages[i] = mmsghdr{};
        m_messages[i].msg_hdr.msg_name = &m_senders[i];
        m_messages[i].msg_hdr.msg_iov = &m_vectors[i];
        m_messages[i].msg_hdr.msg_iovlen = 1;
    }
}

TUDPThread::~TUDPThread() = default;

bool TUDPThread::Open() {
    m_openFailure.clear();
    const UdpSettings& s = m_settings;
    QHostAddress local;
    quint16 localPort = 0;
    if (!local.setAddress(QString::fromStdString(s.LocalIp)))
        m_openFailure = UdpInvalidAddressText(s.LocalIp, s.LocalPort);
    else if (!toUdpPort(s.LocalPort, localPort))
        m_openFailure = UdpInvalidPortText(s.LocalIp, s.LocalPort);
    else if (!m_peer.setAddress(QString::fromStdString(s.ClientIp)))
        m_openFailure = UdpInvalidAddressText(s.ClientIp, s.ClientPort);
    else if (!toUdpPort(s.ClientPort, m_peerPort))
        m_openFailure = UdpInvalidPortText(s.ClientIp, s.ClientPort);
    if (!m_openFailure.empty())
        return false;
    m_peerIPv4 = m_peer.toIPv4Address();

    m_socket = new QUdpSocket(this);
    // The device sits on the local network: a system proxy has no business here.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    // Not shared: a port already taken by another program must fail the connect.
    if (!m_socket->bind(local, localPort, QAbstractSocket::DontShareAddress)) {
        m_openFailure = UdpFailureText(s, true, m_socket->error(), m_socket->errorString());
    } else {
        m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                  kReceiveBufferBytes);
        // Connected, the system drops datagrams of other senders before we see them.
        m_socket->connectToHost(m_peer, m_peerPort, QIODevice::ReadWrite);
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            m_openFailure = UdpFailureText(s, false, m_socket->error(), m_socket->errorString());
    }
    if (!m_openFailure.empty()) {
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    return true;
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
    const int fd = static_cast<int>(m_socket->socketDescriptor());
    for (;;) {
        // Drain the socket straight from the system, many datagrams per call: at
        // hundreds of thousands of datagrams a second the calls are the cost.
        int count = 0;
        do {
            for (int i = 0; i < kBatch; ++i)
                m_messages[i].msg_hdr.msg_namelen = sizeof(sockaddr_storage);
            count = ::recvmmsg(fd, m_messages.get(), kBatch, MSG_DONTWAIT, nullptr);
            for (int i = 0; i < count; ++i) {
                if (fromPeer(m_senders[i]))
                    frame(m_slots.get() + static_cast<std::size_t>(i) * kBufferSize,
                          m_messages[i].msg_len);
            }
        } while (count == kBatch);
        // Qt's own read re-arms the socket's read notification for the next wake-up.
        // A datagram may have come in just now; then go round again.
        const qint64 size = m_socket->readDatagram(m_buffer.get(), static_cast<qint64>(kBufferSize),
                                                   &m_sender, &m_senderPort);
        if (size < 0)
            return;
        if (m_senderPort == m_peerPort && m_sender == m_peer)
            frame(m_buffer.get(), static_cast<std::size_t>(size));
    }
}

// The socket is connected, but a datagram that was queued before the connect can
// come from anyone.
bool TUDPThread::fromPeer(const sockaddr_storage& sender) const {
    if (sender.ss_family == AF_INET && m_peer.protocol() == QAbstractSocket::IPv4Protocol) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(sender);
        return ntohs(v4.sin_port) == m_peerPort && ntohl(v4.sin_addr.s_addr) == m_peerIPv4;
    }
    const QHostAddress address(reinterpret_cast<const sockaddr*>(&sender));
    const quint16 port = sender.ss_family == AF_INET6
                             ? ntohs(reinterpret_cast<const sockaddr_in6&>(sender).sin6_port)
                             : ntohs(reinterpret_cast<const sockaddr_in&>(sender).sin_port);
    return port == m_peerPort && address == m_peer;
}

void TUDPThread::frame(char* datagram, std::size_t size) {
    ReceiveHandler handler(*m_links.Terminal,
                           m_links.IsTerminalPort->load() ? m_links.Echo : nullptr);
    DatagramFramer::Feed(datagram, size, handler);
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
