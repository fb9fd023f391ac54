// The simulator's end of the line: a UDP socket talking to one peer, or a serial
// line (a real port or a pseudo-terminal), or an MQTT broker. Prints every command
// that arrives.
#pragma once

#include "mqtt_device.h"
#include "protocol/command_framer.h"

#include <QHostAddress>
#include <QObject>
#include <QSerialPort>
#include <QUdpSocket>

#include <memory>

class DeviceLink : public QObject {
    Q_OBJECT
public:
    // Binds localPort on all IPv4 addresses and sends to peer:peerPort.
    bool OpenUdp(quint16 localPort, const QHostAddress& peer, quint16 peerPort);
    bool OpenSerial(const QString& device, qint32 baud);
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

    std::unique_ptr<QUdpSocket> m_udp;
    std::unique_ptr<QSerialPort> m_serial;
    std::unique_ptr<MqttDevice> m_mqtt;
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    gaugix::SerialFramer m_framer;
    QString m_error;
};
