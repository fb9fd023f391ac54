// The worker of a TCP port's thread (TTCPThread): owns the QTcpSocket, which is
// created, used and deleted in that thread only. Connecting runs in the background
// (a device that never answers must not hold up the window); reads are
// event-driven and cut into commands exactly as on a serial line.
#pragma once

#include "protocol/command_framer.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <string>

namespace gaugix {

class TTerminal;
class TerminalEcho;

struct TcpSettings {
    // The device's TCP server on the local network, as a board on a bench would be.
    std::string Host = "192.168.1.20";
    std::string Port = "5000";
    // A device that does not answer within this time is given up.
    int ConnectTimeoutMs = 5000;
};

// What the thread shares with its port; the port outlives the thread.
struct TcpThreadLinks {
    TTerminal* Terminal = nullptr;
    TerminalEcho* Echo = nullptr;
    const std::atomic<bool>* IsTerminalPort = nullptr;
    // Set once the device has accepted the connection.
    std::atomic<bool>* Established = nullptr;
    // Set when the connection failed or ended by itself; LostReason is written
    // before, and read by the port only after the thread has ended.
    std::atomic<bool>* Lost = nullptr;
    std::string* LostReason = nullptr;
};

class TTCPThread : public QObject {
    Q_OBJECT
public:
    TTCPThread(const TcpSettings& settings, const TcpThreadLinks& links);

    // Everything below runs in the port's thread.
    // Checks the settings and starts connecting; the outcome arrives later.
    bool Open();
    // Why the last Open failed, naming host and port.
    const std::string& OpenFailure() const { return m_openFailure; }
    void StartReading();
    // Queued by the socket until the connection stands.
    void Write(const QByteArray& bytes);
    void Close();

private:
    void readAvailable();
    void handleError(QAbstractSocket::SocketError error);
    void giveUp();
    void markLost(const std::string& reason);

    TcpSettings m_settings;
    TcpThreadLinks m_links;
    QTcpSocket* m_socket = nullptr;
    QTimer* m_timeout = nullptr;
    SerialFramer m_framer;
    bool m_reading = false;
    bool m_stopping = false;
    bool m_lost = false;
    std::string m_openFailure;
    char m_buffer[4096];
};

} // namespace gaugix
