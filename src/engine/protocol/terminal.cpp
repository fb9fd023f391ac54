/*
 * Turns commands into channel values and texts, passes them to the listening inputs, and runs the
 * connection from connect to loss or disconnect. Decode works under DecodeLock on the channel
 * table; the connection methods work through the port list and report each step to the observer.
 * Connect starts the timers, LoopPass then watches the ports and the raw pane, and both a lost
 * port and Disconnect finish in end, which stops the timers again.
 */
#include "protocol/terminal.h"

#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "ports/port_list.h"
#include "protocol/command_outlet.h"
#include "protocol/connection_observer.h"
#include "protocol/console_sink.h"
#include "protocol/term_model.h"
#include "text/number_text.h"

#include <algorithm>
#include <cassert>

namespace gaugix {

namespace {
bool isTypeLetter(char c) {
    return c == 'F' || c == 'S';
}

// Stands in until the GUI sets its own, so the sequence runs without a screen.
class NullObserver : public ConnectionObserver {
public:
    void ShowStatus(std::string_view, uint32_t) override {}
    void ShowAlive(bool) override {}
    void ColourAlive(uint32_t) override {}
    void ProcessPendingMessages() override {}
    void EnableDisplayTimer(bool) override {}
    void EnableLoopTimer(bool) override {}
    void StreamStart() override {}
    void StreamStop() override {}
    void HideCompileStateAll() override {}
    void ShowViewStates() override {}
    void RedrawDisplayElements() override {}
    void ShowRawLines(const std::vector<std::string>&) override {}
};
} // namespace

TTerminal::TTerminal() = default;

bool TTerminal::Decode(std::string_view command) {
    assert(DecodeLock.HeldByThisThread());
    const std::size_t n = command.size();
    if (n < 2 || n > kMaxCommandLength || command.front() != '#' || command.back() != ';')
        return false;

    // The type letter stands at position 3, 4 or 5: one to three channel digits.
    std::size_t type = 0;
    for (std::size_t i = 2; i <= 4 && i < n; ++i) {
        if (isTypeLetter(command[i])) {
            type = i;
            break;
        }
    }
    if (type == 0)
        return false;
    int channel = 0;
    for (std::size_t i = 1; i < type; ++i) {
        if (command[i] < '0' || command[i] > '9')
            return false;
        channel = channel * 10 + (command[i] - '0');
    }
    // The last character is ';', so type is at most n - 2 and the length cannot fall below zero.
    // For "#5F12,3;" n is 8 and type is 2, which gives channel 5 and payload "12,3".
    const std::string_view payload = command.substr(type + 1, n - type - 2);

    if (channel == 0) {
        // Channel 0 is the console's: shown there, never stored.
        if (m_console == nullptr || !m_console->IsActive())
            return false;
        // The console gets the type letter too, but neither '#' nor channel nor ';': "#0F12;"
        // arrives as "F12".
        m_console->Receive(command.substr(type, n - type - 1));
        return true;
    }

    TKanal& kanal = ChannelTable[channel];
    if (command[type] == 'F') {
        double value = 0;
        // A payload that is no number leaves the channel's last value and both counters as they
        // were.
        if (!TextToReal(payload, value))
            return false;
        kanal.Value = value;
        // Counted before the listeners run, so all of them see the same count for this command.
        ++NumberCommands;
        ++ValuesReceived;
        for (ElementInput* input : kanal.Listeners)
            Calculate(*input, Interpreter);
        return !kanal.Listeners.empty();
    }

    kanal.Text.assign(payload);
    ++ValuesReceived;
    for (ElementInput* input : kanal.Listeners) {
        if (input->SourceValid && input->InputKind == kInputTextChannel && input->Sink)
            input->Sink->SetText(kanal.Text);
    }
    // A text command counts as forwarded as soon as the channel has a listener, even if none of
    // them took the text.
    return !kanal.Listeners.empty();
}

void TTerminal::Send(std::string_view text) {
    if (!Connected.load() || m_outlet == nullptr)
        return;
    m_outlet->SendAll(text);
    // Counts once per command, however many ports the outlet serves.
    CommandsSent.fetch_add(1, std::memory_order_relaxed);
}

void TTerminal::SetPorts(PortList* ports) {
    m_ports = ports;
    // Replaces an outlet set earlier; calling SetOutlet afterwards redirects Send without changing
    // the ports to connect.
    m_outlet = ports;
}

ConnectionObserver& TTerminal::observer() {
    static NullObserver none;
    return m_observer != nullptr ? *m_observer : none;
}

bool TTerminal::Connect(bool again) {
    // Processing pending messages below may deliver a second "Verbinden" click.
    if (Connected.load() || m_connecting)
        return Connected.load();
    // Stays set until the end of Connect, so a nested call from the message processing returns
    // false at once instead of opening the ports twice.
    m_connecting = true;
    ConnectionObserver& view = observer();
    view.HideCompileStateAll();
    if (again)
        view.ShowStatus(kStatusInterrupted, kStatusInterruptedColour);
    else
        view.ShowStatus(kStatusConnecting, kStatusConnectingColour);
    view.ProcessPendingMessages();
    // Without a port list the terminal counts as connected.
    const bool ok = m_ports == nullptr || m_ports->ConnectAll();
    Connected.store(ok);
    // The observer is told the reason directly here; the empty string makes LoopPass report the
    // next one that is not empty.
    m_shownReason.clear();
    view.ShowDisconnectReason(ok || m_ports == nullptr ? std::string() : m_ports->FailureReason());
    view.ShowViewStates();
    if (ok) {
        if (m_ports != nullptr)
            m_ports->StartAll();
        view.EnableDisplayTimer(true);
        view.StreamStart();
        m_again = again;
        // No PortLink has the value -1, so showLink reports the status now, even if it equals the
        // one shown in the previous connection.
        m_shownLink = -1;
        showLink();
        view.ShowAlive(true);
        view.EnableLoopTimer(true);
    } else {
        // Nothing was started on this path, but the display timer and the stream are switched off
        // all the same, as after a disconnect.
        streamStop();
        view.ShowStatus(kStatusDisconnected, kStatusDisconnectedColour);
        view.ShowAlive(false);
    }
    m_connecting = false;
    return ok;
}

void TTerminal::Disconnect() {
    end(false);
}

void TTerminal::end(bool lost) {
    ConnectionObserver& view = observer();
    if (!Connected.load()) {
        // A reconnect that waits for its device ends here too.
        if (!lost)
            view.ConnectionEnded(false);
        return;
    }
    if (m_ports != nullptr)
        m_ports->DisconnectAll();
    // From here on a LoopPass still queued returns at once, and a second end does not run the
    // sequence again.
    Connected.store(false);
    // Set only when a port went away; "Trennen" leaves no reason.
    view.ShowDisconnectReason(m_ports != nullptr ? m_ports->FailureReason() : std::string());
    view.EnableLoopTimer(false);
    streamStop();
    DisplayTick(); // the values received last are shown too
    view.ShowStatus(kStatusDisconnected, kStatusDisconnectedColour);
    view.ShowAlive(false);
    view.ShowViewStates();
    // Told last, when flag, timers and status already show the disconnected state.
    view.ConnectionEnded(lost);
}

void TTerminal::showLink() {
    PortLink link = m_ports != nullptr ? m_ports->Link() : PortLink::Up;
    // Once the links stood, a later Opening is shown as connecting again; before that, a reconnect
    // shows Opening as interrupted.
    if (link == PortLink::Up)
        m_again = false;
    else if (m_again)
        link = PortLink::Interrupted; // a reconnect stays one until it stood
    if (static_cast<int>(link) == m_shownLink)
        return;
    m_shownLink = static_cast<int>(link);
    switch (link) {
    case PortLink::Up:
        observer().ShowStatus(kStatusConnected, kStatusConnectedColour);
        break;
    case PortLink::Opening:
        observer().ShowStatus(kStatusConnecting, kStatusConnectingColour);
        break;
    case PortLink::Interrupted:
        observer().ShowStatus(kStatusInterrupted, kStatusInterruptedColour);
        break;
    }
}

void TTerminal::streamStop() {
    ConnectionObserver& view = observer();
    view.EnableDisplayTimer(false);
    view.StreamStop();
}

void TTerminal::DisplayTick() {
    ConnectionObserver& view = observer();
    view.RedrawDisplayElements();
    m_blink = !m_blink;
    view.ColourAlive(m_blink ? kAliveWhite : kAliveBlack);
}

void TTerminal::LoopPass() {
    // A timer event may still be queued after the connection ended.
    if (!Connected.load())
        return;
    // While the view is inactive Flush is not called, so the characters stay pending and appear on
    // the first pass after it becomes active.
    if (m_term != nullptr && m_term->Active.load() && m_term->Flush(m_rawLines))
        observer().ShowRawLines(m_rawLines);
    if (m_ports == nullptr)
        return;
    if (m_ports->AnyLost()) {
        // The connection is over after this, so the pass must not go on to showLink, which would
        // overwrite the disconnected status.
        end(true);
        return;
    }
    if (std::string reason = m_ports->FailureReason(); reason != m_shownReason) {
        m_shownReason = std::move(reason);
        observer().ShowDisconnectReason(m_shownReason);
    }
    showLink();
}

void TTerminal::AddListener(int channel, ElementInput* input) {
    if (channel < 0 || channel >= kChannelCount)
        return;
    auto& listeners = ChannelTable[channel].Listeners;
    // An input that uses the same channel twice is entered once; otherwise each command would
    // calculate it twice.
    if (std::find(listeners.begin(), listeners.end(), input) == listeners.end())
        listeners.push_back(input);
}

void TTerminal::AddSender(int channel, ElementInput* input) {
    if (channel < 0 || channel >= kChannelCount)
        return;
    ChannelTable[channel].Senders.push_back(input);
}

void TTerminal::ClearListeners() {
    for (TKanal& kanal : ChannelTable) {
        kanal.Listeners.clear();
        // clear alone keeps the capacity, so this asks for the memory to be given back as well.
        kanal.Listeners.shrink_to_fit();
    }
}

void TTerminal::ClearSenders() {
    for (TKanal& kanal : ChannelTable) {
        kanal.Senders.clear();
        kanal.Senders.shrink_to_fit();
    }
}

void TTerminal::RemoveInput(ElementInput* input) {
    for (TKanal& kanal : ChannelTable) {
        // The lists hold plain pointers, so an input has to leave them before it is destroyed.
        // Every occurrence goes, including repeated entries that AddSender lets in.
        std::erase(kanal.Listeners, input);
        std::erase(kanal.Senders, input);
    }
}

} // namespace gaugix
