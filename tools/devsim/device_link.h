// The simulator's end of the line: a UDP socket talking to one peer, a serial
// line (a real port or a pseudo-terminal), a TCP server that Gaugix connects to, or
// an MQTT broker. Prints every command that arrives.
#pragma once

#include "mqtt_device.h"
#include "protocol/command_framer.h"

#include <QHostAddress>
#include <QObject>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <memory>

class DeviceLink : public QObject {
    Q_OBJECT
public:
    // Binds localPort on all IPv4 addresses and sends to peer:peerPort.
    bool OpenUdp(quint16 localPort, const QHostAddress& peer, quint16 peerPort);
    bool OpenSerial(const QString& device, qint32 baud);
    // Listens on port (all IPv4 addresses; 0 for any free one) and talks to the
    // newest client; what is written while no client is there is dropped.
    bool OpenTcpServer(quint16 port);
    quint16 TcpServerPort() const { return m_server ? m_server->serverPort() : 0; }
    // Publishes on topic at the broker; prints what arrives on listenTopic.
    bool OpenMqtt(const QString& host, quint16 port, const QString& topic,
                  const QString& listenTopic);
    QString ErrorText() const { return m_error; }

    // One datagram, or bytes on the serial line.
    void Write(const QByteArray& bytes);
    // Waits (bounded) until everything written has left.
    void Flush();

private:
    void readUdp();
    void readSerial();
    void acceptClient();
    void readClient();

    std::unique_ptr<QUdpSocket> m_udp;
    std::unique_ptr<QSerialPort> m_serial;
    std::unique_ptr<QTcpServer> m_server;
    QTcpSocket* m_client = nullptr; // owned by m_server
    std::unique_ptr<MqttDevice> m_mqtt;
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    gaugix::SerialFramer m_framer;
    QString m_error;
};
