// A serial line to a device. While connected its own thread (TComThread) reads the
// line, cuts out the commands and decodes them; sends are handed to that thread.
#pragma once

#include "com_thread.h"
#include "device_identity.h"
#include "port_thread.h"
#include "ports/port.h"
#include "project/file_object.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <string>

namespace gaugix {

class TComPort : public QObject, public TGXPort, public FileObject {
    Q_OBJECT
public:
    TComPort(PortList& list, const PortEnvironment& environment);
    ~TComPort() override;

    // GUI thread.
    void Connect() override;
    void Disconnect() override;
    void StartReceiving() override;
    // True once the device went away while connected, until Disconnect.
    bool IsLost() const override { return m_lost.load(); }
    void Send(std::string_view text) override;

    // True when the last connection ended because the device went away; until the
    // next Connect.
    bool EndedLost() const { return m_endedLost; }
    // What the name led to at the last successful Connect.
    const DeviceIdentity& ConnectedDevice() const { return m_device; }
    // Try again once a second after the device went away (the interface sheet's
    // "Automatisch wieder verbinden").
    bool AutoReconnect() const { return m_autoReconnect; }
    void SetAutoReconnect(bool on) { m_autoReconnect = on; }

    // Settings take effect at the next Connect.
    std::string Name() const override { return m_settings.PortName; }
    const std::string& PortName() const { return m_settings.PortName; }
    void SetPortName(const std::string& name) { m_settings.PortName = name; }
    int32_t BaudRate() const { return m_settings.BaudRate; }
    void SetBaudRate(int32_t baudRate) { m_settings.BaudRate = baudRate; }
    int32_t DataBits() const { return m_settings.DataBits; }
    void SetDataBits(int32_t dataBits) { m_settings.DataBits = dataBits; }
    // N none, E even, O odd, M mark, S space.
    char Parity() const { return m_settings.Parity; }
    void SetParity(char parity) { m_settings.Parity = parity; }
    // 0 one, 1 one and a half, 2 two.
    int32_t StopBits() const { return m_settings.StopBits; }
    void SetStopBits(int32_t code) { m_settings.StopBits = code; }

    // The names of the serial ports present on this computer, USB devices first.
    // Pseudo-terminals are not among them; a typed device path works all the same.
    static QStringList AvailablePorts();

    // The file set of the kind, once registered; every new port takes it as FileSet.
    static inline TFLSet* ClassFileSet = nullptr;

signals:
    // A read error for the user ("LastError:" and the code), delivered on the GUI thread.
    void ErrorMessage(const QString& text);

private:
    ComSettings m_settings;
    PortThread m_thread;
    TComThread* m_worker = nullptr; // lives in m_thread while it runs
    std::atomic<bool> m_lost{false};
    bool m_endedLost = false;
    DeviceIdentity m_device;
    bool m_autoReconnect = false;
};

} // namespace gaugix
