// The worker of a serial port's thread (TComThread): owns the QSerialPort, which is
// created, used and deleted in that thread only. Reads are event-driven; a send
// from the GUI thread arrives as a queued Write, so a read and a write never overlap.
#pragma once

#include "protocol/command_framer.h"
#include "serial_error_policy.h"

#include <QObject>
#include <QSerialPort>

#include <atomic>
#include <cstdint>
#include <string>

namespace gaugix {

class TTerminal;
class TerminalEcho;

struct ComSettings {
    std::string PortName = "COM5";
    char Parity = 'N';
    int32_t BaudRate = 115200;
    int32_t DataBits = 8;
    int32_t StopBits = 0; // 0 one, 1 one and a half, 2 two
};

// What the thread shares with its port; the port outlives the thread.
struct ComThreadLinks {
    TTerminal* Terminal = nullptr;
    TerminalEcho* Echo = nullptr;
    const std::atomic<bool>* IsTerminalPort = nullptr;
    std::atomic<bool>* Lost = nullptr;
};

class TComThread : public QObject {
    Q_OBJECT
public:
    TComThread(const ComSettings& settings, const ComThreadLinks& links);

    // Everything below runs in the port's thread.
    // Opens the line by name (or full device path) and applies the settings.
    bool Open();
    // Why the last Open failed, naming the port.
    const std::string& OpenFailure() const { return m_openFailure; }
    void StartReading();
    void Write(const QByteArray& bytes);
    // Drops a partly collected command and closes the line.
    void Close();

signals:
    // "LastError:" and the code; once per burst of identical errors.
    void ErrorMessage(const QString& text);

private:
    bool configure();
    void readAvailable();
    void handleError(QSerialPort::SerialPortError error);
    void markLost();

    ComSettings m_settings;
    ComThreadLinks m_links;
    QSerialPort* m_serial = nullptr;
    SerialFramer m_framer;
    bool m_stopping = false;
    bool m_lost = false;
    ErrorBurst m_errorBurst;
    std::string m_openFailure;
    char m_buffer[4096];
};

} // namespace gaugix
