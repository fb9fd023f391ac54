/*
 * Carries bytes between the simulator and one of four transports, and prints the commands that
 * come in. An Open method creates the object of its transport, and Write picks its way by which of
 * these objects exists, so an Open has to succeed first. UDP, serial and TCP input is read in
 * slots, which run only while the event loop does. Serial and TCP are byte streams and go through
 * m_framer, a member that lives on between reads; datagrams are framed one by one.
 */
#include "device_link.h"

#include "print_commands.h"

#include <cstdio>
#include <string_view>

bool DeviceLink::OpenUdp(quint16 localPort, const QHostAddress& peer, quint16 peerPort) {
    m_udp = std::make_unique<QUdpSocket>();
    if (!m_udp->bind(QHostAddress::AnyIPv4, localPort)) {
        m_error = m_udp->errorString();
        return false;
    }
    m_peer = peer;
    m_peerPort = peerPort;
    connect(m_udp.get(), &QUdpSocket::readyRead, this, &DeviceLink::readUdp);
    return true;
}

bool DeviceLink::OpenSerial(const QString& device, qint32 baud) {
    m_serial = std::make_unique<QSerialPort>(device);
    if (!m_serial->open(QIODevice::ReadWrite) || !m_serial->setBaudRate(baud)) {
        m_error = m_serial->errorString();
        return false;
    }
    connect(m_serial.get(), &QSerialPort::readyRead, this, &DeviceLink::readSerial);
    return true;
}

bool DeviceLink::OpenTcpServer(quint16 port) {
    m_server = std::make_unique<QTcpServer>();
    if (!m_server->listen(QHostAddress::AnyIPv4, port)) {
        m_error = m_server->errorString();
        return false;
    }
    connect(m_server.get(), &QTcpServer::newConnection, this, &DeviceLink::acceptClient);
    return true;
}

void DeviceLink::acceptClient() {
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        // A device serves one dashboard: the newest connection replaces the last.
        if (m_client != nullptr)
            m_client->deleteLater();
        m_client = client;
        // The framer outlives a client, so what the last one left unfinished must not run into the
        // first command of the new one.
        m_framer.Reset();
        connect(client, &QTcpSocket::readyRead, this, &DeviceLink::readClient);
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            // A replaced client can report its disconnect after a newer one has taken over;
            // without the comparison it would clear the pointer to the newer one.
            if (m_client == client)
                m_client = nullptr;
            client->deleteLater();
        });
    }
}

void DeviceLink::readClient() {
    if (m_client == nullptr)
        return;
    const QByteArray bytes = m_client->readAll();
    PrintCommands print;
    m_framer.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  print);
}

bool DeviceLink::OpenMqtt(const QString& host, quint16 port, const QString& topic,
                          const QString& listenTopic) {
    m_mqtt = std::make_unique<MqttDevice>();
    return m_mqtt->Open(host.toStdString(), port, topic.toStdString(), listenTopic.toStdString(),
                        m_error);
}

void DeviceLink::Write(const QByteArray& bytes) {
    if (m_mqtt)
        m_mqtt->Publish(bytes.constData(), static_cast<int>(bytes.size()));
    else if (m_udp)
        m_udp->writeDatagram(bytes, m_peer, m_peerPort);
    else if (m_serial)
        m_serial->write(bytes);
    else if (m_client != nullptr)
        m_client->write(bytes);
}

void DeviceLink::Flush() {
    if (m_mqtt)
        m_mqtt->Flush();
    if (m_serial) {
        // Each wait lasts at most a second, and the first one that brings nothing ends the loop,
        // so a stuck line cannot hold up the exit for good.
        while (m_serial->bytesToWrite() > 0 && m_serial->waitForBytesWritten(1000)) {
        }
    }
}

void DeviceLink::readUdp() {
    // Larger than the 65507 bytes a UDP datagram can carry over IPv4, so none is cut.
    char buffer[65536];
    PrintCommands print;
    while (m_udp->hasPendingDatagrams()) {
        const qint64 size = m_udp->readDatagram(buffer, sizeof buffer);
        if (size < 0)
            break;
        gaugix::DatagramFramer::Feed(buffer, static_cast<std::size_t>(size), print);
    }
}

void DeviceLink::readSerial() {
    const QByteArray bytes = m_serial->readAll();
    PrintCommands print;
    m_framer.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  print);
}
