#include "tcp_thread.h"

#include "connect_failure.h"
#include "receive_handler.h"
#include "text/number_text.h"

#include <QNetworkProxy>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace gaugix {

namespace {

bool toRemotePort(const std::string& text, quint16& port) {
    int32_t value = 0;
    if (!TextToInt(text, value) || value < 1 || value > 65535)
        return false;
    port = static_cast<quint16>(value);
    return true;
}

// A device that vanishes without a word (power gone, out of Wi-Fi range) sends no
// close or reset. The system's probes find it out within about 16 s instead of
// the default two hours.
void keepAlive(int fd) {
    const int on = 1;
    const int idleSeconds = 10;
    const int intervalSeconds = 2;
    const int probes = 3;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}

} // namespace

TTCPThread::TTCPThread(const TcpSettings& settings, const TcpThreadLinks& links)
    : m_settings(settings), m_links(links) {}

bool TTCPThread::Open() {
    m_openFailure.clear();
    quint16 port = 0;
    if (m_settings.Host.empty())
        m_openFailure = TcpInvalidHostText(m_settings.Host, m_settings.Port);
    else if (!toRemotePort(m_settings.Port, port))
        m_openFailure = TcpInvalidPortText(m_settings.Host, m_settings.Port);
    if (!m_openFailure.empty())
        return false;

    m_socket = new QTcpSocket(this);
    // The device sits on the local network: a system proxy has no business here.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_timeout->stop();
        // Commands are short; each goes out at once instead of waiting for more.
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        keepAlive(static_cast<int>(m_socket->socketDescriptor()));
        m_links.Established->store(true);
        LoopWake::Program().Raise(); // the connected loop shows the link standing
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TTCPThread::handleError);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        markLost(TcpFailureText(m_settings.Host, m_settings.Port,
                                QAbstractSocket::RemoteHostClosedError));
    });
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, &TTCPThread::giveUp);
    m_timeout->start(m_settings.ConnectTimeoutMs);
    m_socket->connectToHost(QString::fromStdString(m_settings.Host), port);
    return true;
}

void TTCPThread::StartReading() {
    if (m_socket == nullptr)
        return;
    m_reading = true;
    connect(m_socket, &QTcpSocket::readyRead, this, &TTCPThread::readAvailable);
    // Bytes that came between connecting and now wait in the socket's buffer.
    readAvailable();
}

void TTCPThread::readAvailable() {
    if (m_socket == nullptr || m_stopping || !m_reading)
        return;
    for (;;) {
        const qint64 n = m_socket->read(m_buffer, sizeof m_buffer);
        if (n <= 0)
            break;
        ReceiveHandler handler(*m_links.Terminal,
                               m_links.IsTerminalPort->load() ? m_links.Echo : nullptr);
        m_framer.Feed(std::string_view(m_buffer, static_cast<std::size_t>(n)), handler);
    }
}

void TTCPThread::Write(const QByteArray& bytes) {
    if (m_socket == nullptr || m_stopping || m_lost)
        return;
    m_socket->write(bytes); // write errors end the connection through handleError
}

void TTCPThread::handleError(QAbstractSocket::SocketError error) {
    // What the device sent before it closed is still decoded.
    readAvailable();
    markLost(TcpFailureText(m_settings.Host, m_settings.Port, error, m_socket->errorString()));
}

void TTCPThread::giveUp() {
    markLost(TcpTimeoutText(m_settings.Host, m_settings.Port, m_settings.ConnectTimeoutMs));
    m_socket->abort();
}

void TTCPThread::markLost(const std::string& reason) {
    if (m_lost || m_stopping)
        return;
    m_lost = true;
    m_timeout->stop();
    *m_links.LostReason = reason;
    m_links.Lost->store(true);
    LoopWake::Program().Raise(); // the connected loop ends the connection
}

void TTCPThread::Close() {
    m_stopping = true;
    m_framer.Reset();
    if (m_socket == nullptr)
        return;
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->flush(); // hand what was sent last to the system before closing
        m_socket->disconnectFromHost();
    }
    delete m_socket;
    m_socket = nullptr;
}

} // namespace gaugix
