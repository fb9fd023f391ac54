/*
 * Describes the serial, UDP and TCP ports to the project file loader. Each Register function adds
 * a set with a factory for new ports, publishes it as the class's ClassFileSet, binds the keys to
 * getters and setters, and ends with CompletePortFileSet. The sets must be registered before ports
 * are made: TComPort's constructor copies ClassFileSet into FileSet, and a port made earlier would
 * keep a null one.
 */
#include "port_file_sets.h"

#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "udp/udp_port.h"

namespace gaugix {

void CompletePortFileSet(TFileLoad& loader, TFLSet& set) {
    auto& active = set.Add<TFLEBool>("active");
    active.Get = [](const FileObject& object) {
        // TGXPort and FileObject are separate bases of a port, so only a dynamic_cast leads from
        // one to the other. An object that is no port counts as active and, by WrittenFor below,
        // gets no key.
        const auto* port = dynamic_cast<const TGXPort*>(&object);
        return port == nullptr || port->Active();
    };
    active.Set = [](FileObject& object, bool on) {
        if (auto* port = dynamic_cast<TGXPort*>(&object))
            port->SetActive(on);
    };
    active.WrittenFor = [](const FileObject& object) {
        const auto* port = dynamic_cast<const TGXPort*>(&object);
        return port != nullptr && !port->Active();
    };
    set.Port = true;
    // The limit belongs to the loader, not to the set, so each port kind registered stores the
    // same 1000 again.
    loader.PortSectionLimit = kMaxPorts;
}

TFLSet& RegisterComPortFileSet(TFileLoad& loader, PortList& list,
                               const PortEnvironment& environment) {
    // environment is copied into the factory while list is only referred to, so list must outlive
    // every load that makes a port.
    TFLSet& set = loader.AddSet("GXCOMPORT", [&list, environment]() -> FileObject* {
        return new TComPort(list, environment); // the list owns it
    });
    TComPort::ClassFileSet = &set;
    FileSetBuilder<TComPort> b(set);
    b.String("port", &TComPort::PortName, &TComPort::SetPortName);
    b.Integer("baudrate", &TComPort::BaudRate, &TComPort::SetBaudRate);
    b.Integer("databit", &TComPort::DataBits, &TComPort::SetDataBits);
    // One letter saved as a text; loading takes its first character and leaves the
    // parity as it was when the text is empty.
    b.String(
        "parity", [](const TComPort& port) { return std::string(1, port.Parity()); },
        [](TComPort& port, const std::string& text) {
            if (!text.empty())
                port.SetParity(text.front());
        });
    // The value is a code, not a count: 0 is one stop bit, 1 is one and a half and 2 is two.
    b.Integer("stopbit", &TComPort::StopBits, &TComPort::SetStopBits);
    // Written only when on: every file saved without the option stays as it was.
    b.Bool("autoReconnect", &TComPort::AutoReconnect, &TComPort::SetAutoReconnect).WrittenFor =
        [](const FileObject& object) {
            // A new port starts with the option off, so leaving the key out loses nothing.
            const auto* port = dynamic_cast<const TComPort*>(&object);
            return port != nullptr && port->AutoReconnect();
        };
    CompletePortFileSet(loader, set);
    return set;
}

TFLSet& RegisterUdpPortFileSet(TFileLoad& loader, PortList& list,
                               const PortEnvironment& environment) {
    TFLSet& set = loader.AddSet("GXUDPPORT", [&list, environment]() -> FileObject* {
        return new TUDPPort(list, environment); // the list owns it
    });
    TUDPPort::ClassFileSet = &set;
    FileSetBuilder<TUDPPort> b(set);
    b.String("ip", &TUDPPort::LocalIp, &TUDPPort::SetLocalIp);
    // The key "port" is bound per kind: here it is the local port as text, for the serial line the
    // device name, for TCP the port that goes with "host".
    b.String("port", &TUDPPort::LocalPort, &TUDPPort::SetLocalPort);
    b.String("clientIp", &TUDPPort::ClientIp, &TUDPPort::SetClientIp);
    b.String("clientPort", &TUDPPort::ClientPort, &TUDPPort::SetClientPort);
    CompletePortFileSet(loader, set);
    return set;
}

TFLSet& RegisterTcpPortFileSet(TFileLoad& loader, PortList& list,
                               const PortEnvironment& environment) {
    TFLSet& set = loader.AddSet("GXTCPPORT", [&list, environment]() -> FileObject* {
        return new TTCPPort(list, environment); // the list owns it
    });
    TTCPPort::ClassFileSet = &set;
    FileSetBuilder<TTCPPort> b(set);
    b.String("host", &TTCPPort::Host, &TTCPPort::SetHost);
    b.String("port", &TTCPPort::Port, &TTCPPort::SetPort);
    b.Bool("autoReconnect", &TTCPPort::AutoReconnect, &TTCPPort::SetAutoReconnect).WrittenFor =
        [](const FileObject& object) {
            // The cast gives null for an object of another kind, and the key is then not written.
            const auto* port = dynamic_cast<const TTCPPort*>(&object);
            return port != nullptr && port->AutoReconnect();
        };
    CompletePortFileSet(loader, set);
    return set;
}

} // namespace gaugix
