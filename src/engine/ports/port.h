// The base of all ports. A port belongs to one PortList; the registry drives it
// from the GUI thread, its receive thread feeds the terminal.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace gaugix {

class PortList;
class TFLSet;
class TTerminal;
class TerminalEcho;

// How an open port's link stands. A port that connects in the background is
// Opening until its device or broker first answers; one that lost it and makes it
// again by itself ("Automatisch wieder verbinden") is Interrupted until it is back.
enum class PortLink { Up, Opening, Interrupted };

// What every port needs to deliver what it receives.
struct PortEnvironment {
    TTerminal* Terminal = nullptr;
    TerminalEcho* Echo = nullptr; // fed only while the port is the terminal port
    // Shows a read error to the user ("LastError:" and the code); GUI thread only.
    std::function<void(const std::string& text)> ShowReadError{};
};

class TGXPort {
public:
    // Appends the port to the list; the destructor takes it out again.
    TGXPort(PortList& list, const PortEnvironment& environment);
    virtual ~TGXPort();
    TGXPort(const TGXPort&) = delete;
    TGXPort& operator=(const TGXPort&) = delete;

    virtual void Connect() {}
    virtual void Disconnect() {}
    virtual void StartReceiving() {}
    virtual bool IsLost() const { return false; }
    virtual void Send(std::string_view) {}
    // Asked only while Connected.
    virtual PortLink Link() const { return PortLink::Up; }
    // The port in the user's words, its kind and address ("UDP 0.0.0.0:15005").
    virtual std::string Name() const { return {}; }

    // A port switched off stays in the list and in the project but is left out when
    // the ports connect, so one device that is away does not keep the rest down.
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    bool Connected = false;
    // Why the port is not connected, naming it ("COM5: Schnittstelle belegt"): set by
    // a failed Connect and by a device that went away, empty otherwise.
    std::string Failure;
    // A setting a project file held that the port did not take, in the user's words
    // ("MQTT localhost:1883: Sendethema „a/#“ ..."); the opener tells it and clears it.
    std::string Refused;
    std::atomic<bool> IsTerminalPort{false};
    TFLSet* FileSet = nullptr;

protected:
    PortEnvironment m_environment;

private:
    PortList& m_list;
    bool m_active = true;
};

} // namespace gaugix
