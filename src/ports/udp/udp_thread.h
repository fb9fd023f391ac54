// The worker of a UDP port's thread (TUDPThread): owns the QUdpSocket, which is
// created, used and deleted in that thread only. Reads are event-driven; a send
// from the GUI thread arrives as a queued Write.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <memory>
#include <string>

namespace gaugix {

class TTerminal;
class TerminalEcho;

struct UdpSettings {
    // Computer and device in one private network, as a device on a bench would be.
    std::string LocalIp = "192.168.1.10";
    std::string LocalPort = "15005";
    std::string ClientIp = "192.168.1.20";
    std::string ClientPort = "15005";
};

struct UdpThreadLinks {
    TTerminal* Terminal = nullptr;
    TerminalEcho* Echo = nullptr;
    const std::atomic<bool>* IsTerminalPort = nullptr;
};

class TUDPThread : public QObject {
    Q_OBJECT
public:
    TUDPThread(const UdpSettings& settings, const UdpThreadLinks& links);
    ~TUDPThread() override;

    // Everything below runs in the port's thread.
    // Binds to the local address and port and connects to the device.
    bool Open();
    // Why the last Open failed, naming the address and port.
    const std::string& OpenFailure() const { return m_openFailure; }
    void StartReading();
    // One datagram to the device, the text unchanged.
    void Write(const QByteArray& bytes);
    void Close();

private:
    void readDatagrams();
    bool fromPeer(const sockaddr_storage& sender) const;
    void frame(char* datagram, std::size_t size);

    static constexpr int kBatch = 32; // datagrams taken from the system per call

    UdpSettings m_settings;
    UdpThreadLinks m_links;
    QUdpSocket* m_socket = nullptr;
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    quint32 m_peerIPv4 = 0;
    QHostAddress m_sender;
    quint16 m_senderPort = 0;
    bool m_stopping = false;
    std::string m_openFailure;
    std::unique_ptr<char[]> m_buffer; // holds the largest datagram there is
    // Batched reads: one slot of the largest size per datagram.
    std::unique_ptr<char[]> m_slots;
    std::unique_ptr<iovec[]> m_vectors;
    std::unique_ptr<mmsghdr[]> m_messages;
    std::unique_ptr<sockaddr_storage[]> m_senders;
};

} // namespace gaugix
