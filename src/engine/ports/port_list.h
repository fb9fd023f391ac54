// The ports in interface-sheet order and what is done to all of them at once.
// GUI thread only.
#pragma once

#include "ports/port.h"
#include "protocol/command_outlet.h"

#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

class TGXPort;

// Told when a port joins or leaves the list (the interface sheet keeps one box per
// port). Added runs in the base constructor and Removed in the base destructor:
// neither may use more of the port than its address.
class PortListObserver {
public:
    virtual ~PortListObserver() = default;
    virtual void PortAdded(TGXPort* port) = 0;
    virtual void PortRemoved(TGXPort* port) = 0;
};

class PortList : public CommandOutlet {
public:
    PortList() = default;
    ~PortList() override;
    PortList(const PortList&) = delete;
    PortList& operator=(const PortList&) = delete;

    // Opens every active port in list order, all or nothing: on the first failure
    // every port is closed again and later ports are not tried. A list without
    // active ports succeeds, as an empty one does.
    bool ConnectAll();
    void DisconnectAll();
    void StartAll();
    bool AnyLost() const;
    // The weakest link of the connected ports: Opening before Interrupted before Up.
    PortLink Link() const;
    // The first port's reason for not being connected, in list order; empty when
    // every port is connected or was closed on purpose.
    std::string FailureReason() const;
    void SendAll(std::string_view text) override;
    // Marks the port at position n (from 1) as the terminal port; 0 marks none.
    void SetTerminalPort(int n);
    // Frees every port, last to first.
    void RemoveAll();

    const std::vector<TGXPort*>& Ports() const { return m_ports; }
    int Count() const { return static_cast<int>(m_ports.size()); }
    bool Contains(const TGXPort* port) const;

    // One observer or none.
    void SetObserver(PortListObserver* observer) { m_observer = observer; }

private:
    friend class TGXPort;
    void add(TGXPort* port);
    void remove(TGXPort* port);

    std::vector<TGXPort*> m_ports;
    PortListObserver* m_observer = nullptr;
};

} // namespace gaugix
