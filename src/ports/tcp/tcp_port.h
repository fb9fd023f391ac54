// A TCP link to a device's server. Connect returns at once; the connection is made
// in the port's own thread (TTCPThread), which then reads the byte stream and cuts
// it into commands as on a serial line. A refused, failed, closed or reset
// connection makes the port lost, with the reason as its Failure.
#pragma once

#include "port_thread.h"
#include "ports/port.h"
#include "project/file_object.h"
#include "tcp_thread.h"

#include <atomic>
#include <string>

namespace gaugix {

class TTCPPort : public TGXPort, public FileObject {
public:
    TTCPPort(PortList& list, const PortEnvironment& environment);
    ~TTCPPort() override;

    // GUI thread.
    void Connect() override;
    void Disconnect() override;
    void StartReceiving() override;
    bool IsLost() const override { return m_lost.load(); }
    // True while the connection is still being made in the background.
    bool IsConnecting() const { return Connected && !m_established.load(); }
    void Send(std::string_view text) override;
    PortLink Link() const override {
        return m_established.load() ? PortLink::Up : PortLink::Opening;
    }
    std::string Name() const override { return "TCP " + m_settings.Host + ":" + m_settings.Port; }

    // True when the last connection failed or ended by itself; until the next Connect.
    bool EndedLost() const { return m_endedLost; }
    // Connect again after a loss, with growing pauses (the interface sheet's
    // "Automatisch wieder verbinden").
    bool AutoReconnect() const { return m_autoReconnect; }
    void SetAutoReconnect(bool on) { m_autoReconnect = on; }

    // Host name or address and decimal port number as texts; they take effect at
    // the next Connect.
    const std::string& Host() const { return m_settings.Host; }
    void SetHost(const std::string& host) { m_settings.Host = host; }
    const std::string& Port() const { return m_settings.Port; }
    void SetPort(const std::string& port) { m_settings.Port = port; }
    int ConnectTimeoutMs() const { return m_settings.ConnectTimeoutMs; }
    void SetConnectTimeoutMs(int ms) { m_settings.ConnectTimeoutMs = ms; }

    // The file set of the kind, once registered; every new port takes it as FileSet.
    static inline TFLSet* ClassFileSet = nullptr;

private:
    TcpSettings m_settings;
    PortThread m_thread;
    TTCPThread* m_worker = nullptr; // lives in m_thread while it runs
    std::atomic<bool> m_established{false};
    std::atomic<bool> m_lost{false};
    std::string m_lostReason; // written by the thread, read after it ended
    bool m_endedLost = false;
    bool m_autoReconnect = false;
};

} // namespace gaugix
