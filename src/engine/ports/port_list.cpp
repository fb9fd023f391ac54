/*
 * Keeps the ports in order and runs connecting, sending and state queries over all of them. Ports
 * enter and leave by themselves through their constructor and destructor, yet the list owns them:
 * RemoveAll deletes whatever is still in it. Connect and Disconnect return nothing, so results are
 * read from each port's Connected, Failure and Link().
 */
#include "ports/port_list.h"

#include "ports/port.h"

#include <algorithm>
#include <iterator>

namespace gaugix {

PortList::~PortList() {
    RemoveAll();
}

void PortList::add(TGXPort* port) {
    m_ports.push_back(port);
    if (m_observer != nullptr)
        m_observer->PortAdded(port);
}

void PortList::remove(TGXPort* port) {
    // RemoveAll goes from the last port: found at once, also among many thousands.
    const auto it = std::find(m_ports.rbegin(), m_ports.rend(), port);
    // A reverse iterator's base() lies one element further on, hence the next: for the last of
    // three ports it yields index 2.
    if (it != m_ports.rend())
        m_ports.erase(std::next(it).base());
    if (m_observer != nullptr)
        m_observer->PortRemoved(port);
}

bool PortList::Contains(const TGXPort* port) const {
    return std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end();
}

bool PortList::ConnectAll() {
    // A port after the failing one is not tried: an older reason of its own is stale.
    for (TGXPort* port : m_ports)
        port->Failure.clear();
    bool allOk = true;
    for (TGXPort* port : m_ports) {
        if (!port->Active())
            continue;
        port->Connect();
        allOk = allOk && port->Connected;
        if (!allOk)
            break;
    }
    // This reaches inactive and untried ports too, so a port's Disconnect must cope with never
    // having been connected.
    if (!allOk)
        DisconnectAll();
    return allOk;
}

void PortList::DisconnectAll() {
    for (TGXPort* port : m_ports)
        port->Disconnect();
}

void PortList::StartAll() {
    for (TGXPort* port : m_ports)
        if (port->Active())
            port->StartReceiving();
}

bool PortList::AnyLost() const {
    return std::any_of(m_ports.begin(), m_ports.end(), [](TGXPort* p) { return p->IsLost(); });
}

PortLink PortList::Link() const {
    PortLink link = PortLink::Up;
    for (const TGXPort* port : m_ports) {
        if (!port->Connected)
            continue;
        const PortLink own = port->Link();
        if (own == PortLink::Opening)
            return own;
        // Only remembered, because a later port may still be Opening: Up, Interrupted, Opening
        // gives Opening.
        if (own == PortLink::Interrupted)
            link = own;
    }
    return link;
}

std::string PortList::FailureReason() const {
    for (const TGXPort* port : m_ports)
        if (!port->Failure.empty())
            return port->Failure;
    return {};
}

void PortList::SendAll(std::string_view text) {
    for (TGXPort* port : m_ports)
        port->Send(text);
}

void PortList::SetTerminalPort(int n) {
    // With n = 2 index 1 gets the mark and the others lose it; an n beyond the list clears them
    // all.
    for (int i = 0; i < Count(); ++i)
        m_ports[i]->IsTerminalPort.store(i + 1 == n);
}

void PortList::RemoveAll() {
    while (!m_ports.empty())
        delete m_ports.back(); // the destructor takes the port out of the list
}

} // namespace gaugix
