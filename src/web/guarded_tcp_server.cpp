#include "guarded_tcp_server.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace gaugix {

namespace {

// The idle clock of one connection, a child of its socket.
class IdleGuard : public QTimer {
public:
    using QTimer::QTimer;
};

} // namespace

GuardedTcpServer::GuardedTcpServer(int maxConnections, qint64 maxRequestBytes, int idleMs,
                                   QObject* parent)
    : QTcpServer(parent), m_maxConnections(maxConnections), m_maxRequestBytes(maxRequestBytes),
      m_idleMs(idleMs) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    QSslSocket* secure = m_tls ? new QSslSocket(this) : nullptr;
    QTcpSocket* socket = secure != nullptr ? secure : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (m_open >= m_maxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    // Qt reads no more than this while a request is incomplete: an oversized one
    // stalls and the idle clock ends it.
    socket->setReadBufferSize(m_maxRequestBytes);
    auto* idle = new IdleGuard(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
    idle->start(m_idleMs);
    if (secure == nullptr) {
        // The HTTP server deletes the socket after it disconnected.
        addPendingConnection(socket);
        return;
    }
    secure->setSslConfiguration(*m_tls);
    connect(secure, &QSslSocket::encrypted, this, [this, secure] {
        addPendingConnection(secure);
        emit newConnection();
    });
    // Not the HTTP server's yet: a failed or abandoned handshake is ours to delete.
    connect(secure, &QAbstractSocket::disconnected, secure, [secure] {
        if (!secure->isEncrypted())
            secure->deleteLater();
    });
    connect(secure, &QSslSocket::sslErrors, secure, [secure] { secure->abort(); });
    secure->startServerEncryption();
}

void GuardedTcpServer::RequestCompleted(QTcpSocket* socket) {
    if (auto* idle = socket->findChild<IdleGuard*>(QString(), Qt::FindDirectChildrenOnly))
        idle->start();
}

void GuardedTcpServer::BecameWebSocket(QTcpSocket* socket) {
    delete socket->findChild<IdleGuard*>(QString(), Qt::FindDirectChildrenOnly);
    socket->setReadBufferSize(0);
    disconnect(socket, &QObject::destroyed, this, nullptr);
    --m_open;
}

} // namespace gaugix
