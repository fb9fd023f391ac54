// How the terminal's connect and disconnect sequence reaches the world outside the
// engine: the status display and heartbeat of the main window, the timers that
// drive the connected loop and the display tick, the instruments and the views.
// Everything here is called on the GUI thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

// Colours are $00BBGGRR: red in the low byte.
constexpr uint32_t kStatusConnectingColour = 0x00FFFF;   // yellow
constexpr uint32_t kStatusConnectedColour = 0x00FF00;    // green
constexpr uint32_t kStatusDisconnectedColour = 0xC0C0C0; // silver
constexpr uint32_t kStatusInterruptedColour = 0x30A0FF;  // light orange: grey text reads on it
constexpr uint32_t kAliveBlack = 0x000000;
constexpr uint32_t kAliveWhite = 0xFFFFFF;

constexpr std::string_view kStatusConnecting = "Verbinden...";
constexpr std::string_view kStatusConnected = "Verbunden";
constexpr std::string_view kStatusDisconnected = "Getrennt";
// A port with "Automatisch wieder verbinden" lost its device or broker and is made
// again: connected or not, the values have stopped until it is back.
constexpr std::string_view kStatusInterrupted = "Verbindung unterbrochen";

class ConnectionObserver {
public:
    virtual ~ConnectionObserver() = default;

    // The status label and the shape behind it.
    virtual void ShowStatus(std::string_view text, uint32_t colour) = 0;
    // The heartbeat dot: shown only while connected, recoloured on every display tick.
    virtual void ShowAlive(bool visible) = 0;
    virtual void ColourAlive(uint32_t colour) = 0;
    // Let the GUI handle what is pending once, so "Verbinden..." is painted before
    // the ports are opened (opening may block for a while).
    virtual void ProcessPendingMessages() = 0;
    // The 400 ms timer that calls TTerminal::DisplayTick.
    virtual void EnableDisplayTimer(bool enabled) = 0;
    // The 10 ms timer that calls TTerminal::LoopPass while connected.
    virtual void EnableLoopTimer(bool enabled) = 0;
    // StreamStart / StreamStop of every element whose Streams flag is set, in Elements order.
    virtual void StreamStart() = 0;
    virtual void StreamStop() = 0;
    // HideCompileState of every element.
    virtual void HideCompileStateAll() = 0;
    // TTerm::ShowState and TCons::ShowState: the status frames of the terminal and
    // console pages, whose colours depend on Connected.
    virtual void ShowViewStates() = 0;
    // UpdateDisplay of every element of DisplayElements whose NeedsRedraw is set, in order.
    virtual void RedrawDisplayElements() = 0;
    // The terminal's raw pane, replaced in one go by these lines.
    virtual void ShowRawLines(const std::vector<std::string>& lines) = 0;
    // Why the connection failed or ended by itself, naming the port ("COM5:
    // Schnittstelle belegt"); empty once connected or when the user disconnected.
    virtual void ShowDisconnectReason(std::string_view /*reason*/) {}
    // Disconnect ran: `lost` when a port went away, otherwise on the user's word (or
    // a new project, the edit page), also while no connection stood.
    virtual void ConnectionEnded(bool /*lost*/) {}
};

} // namespace gaugix
