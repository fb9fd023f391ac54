// A UDP link to one device. While connected its own thread (TUDPThread) takes the
// device's datagrams, cuts out the commands and decodes them; each send is one
// datagram to the device.
#pragma once

#include "port_thread.h"
#include "ports/port.h"
#include "project/file_object.h"
#include "udp_thread.h"

#include <string>

namespace gaugix {

class TUDPPort : public TGXPort, public FileObject {
public:
    TUDPPort(PortList& list, const PortEnvironment& environment);
    ~TUDPPort() override;

    // GUI thread.
    void Connect() override;
    void Disconnect() override;
    void StartReceiving() override;
    void Send(std::string_view text) override;
    // Named by the local address it listens on.
    std::string Name() const override {
        return "UDP " + m_settings.LocalIp + ":" + m_settings.LocalPort;
    }

    // Dotted IPv4 addresses and decimal port numbers as texts; they take effect at
    // the next Connect.
    const std::string& LocalIp() const { return m_settings.LocalIp; }
    void SetLocalIp(const std::string& ip) { m_settings.LocalIp = ip; }
    const std::string& LocalPort() const { return m_settings.LocalPort; }
    void SetLocalPort(const std::string& port) { m_settings.LocalPort = port; }
    const std::string& ClientIp() const { return m_settings.ClientIp; }
    void SetClientIp(const std::string& ip) { m_settings.ClientIp = ip; }
    const std::string& ClientPort() const { return m_settings.ClientPort; }
    void SetClientPort(const std::string& port) { m_settings.ClientPort = port; }

    // The file set of the kind, once registered; every new port takes it as FileSet.
    static inline TFLSet* ClassFileSet = nullptr;

private:
    UdpSettings m_settings;
    PortThread m_thread;
    TUDPThread* m_worker = nullptr; // lives in m_thread while it runs
};

} // namespace gaugix
