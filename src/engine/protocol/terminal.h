// The protocol engine: the channel table, the decoder, the send path, the lock
// that keeps decoding, evaluation and compilation one at a time, and the connect
// and disconnect sequence with its display tick.
#pragma once

#include "expression/interpreter.h"
#include "expression/lexer.h"
#include "expression/parser.h"
#include "protocol/channel.h"
#include "protocol/decode_lock.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

class ConsoleSink;
class CommandOutlet;
class ConnectionObserver;
class PortList;
class TTerm;
struct ElementInput;

class TTerminal {
public:
    TTerminal();
    TTerminal(const TTerminal&) = delete;
    TTerminal& operator=(const TTerminal&) = delete;

    // Decodes one command and applies it. The caller holds DecodeLock.
    // Returns Forwarded: the command reached at least one instrument or the console.
    bool Decode(std::string_view command);

    // Hands a complete command to every port, unchanged; nothing while not connected.
    void Send(std::string_view text);

    void AddListener(int channel, ElementInput* input);
    void AddSender(int channel, ElementInput* input);
    void ClearListeners();
    void ClearSenders();
    // Takes an input out of every channel's lists; the caller holds DecodeLock.
    void RemoveInput(ElementInput* input);

    // The connection, all on the GUI thread. Connect opens every port, all or
    // nothing, and returns whether the terminal is connected; while connected the
    // GUI calls LoopPass every 10 ms and, while the display timer is on,
    // DisplayTick every 400 ms. Connect while connected and Disconnect while
    // disconnected do nothing. `again`: a reconnect after a loss, shown as
    // "Verbindung unterbrochen" until every port's link stands.
    bool Connect(bool again = false);
    void Disconnect();
    // Redraws the instruments with new values and blinks the heartbeat.
    void DisplayTick();
    // One pass of the connected loop: refresh the raw pane, end the connection
    // when a port was lost, show a changed reason and how the ports' links stand.
    void LoopPass();

    void SetConsole(ConsoleSink* console) { m_console = console; }
    void SetOutlet(CommandOutlet* outlet) { m_outlet = outlet; }
    // The ports to connect; also where Send goes.
    void SetPorts(PortList* ports);
    void SetObserver(ConnectionObserver* observer) { m_observer = observer; }
    void SetTerm(TTerm* term) { m_term = term; }

    ChannelArray ChannelTable;
    std::atomic<bool> Connected{false};
    // Values and texts stored into a channel since start; read and written under
    // DecodeLock. Commands handed to the ports by Send.
    std::uint64_t ValuesReceived = 0;
    std::atomic<std::uint64_t> CommandsSent{0};
    gaugix::DecodeLock DecodeLock;
    // Counts the number commands decoded, so a listener with several inputs can tell
    // which of its values came from the same command. Used only under DecodeLock.
    uint64_t NumberCommands = 0;

    // The expression engine's working state, used only under DecodeLock.
    TLexer Lexer;
    TParser Parser;
    TInterpreter Interpreter{ChannelTable};

private:
    ConnectionObserver& observer();
    void streamStop();
    void end(bool lost);
    // The status for the ports' links: "Verbinden...", "Verbindung unterbrochen" or
    // "Verbunden"; told only when it changed.
    void showLink();

    ConsoleSink* m_console = nullptr;
    CommandOutlet* m_outlet = nullptr;
    PortList* m_ports = nullptr;
    ConnectionObserver* m_observer = nullptr;
    TTerm* m_term = nullptr;
    bool m_connecting = false;
    bool m_blink = false;
    // What ShowDisconnectReason last told while connected: a port that reconnects
    // by itself reports its loss and its return without ending the connection.
    std::string m_shownReason;
    int m_shownLink = -1;                // the PortLink shown while connected; -1 none yet
    bool m_again = false;                // reconnecting, until every link stood
    std::vector<std::string> m_rawLines; // reused by every pass
};

} // namespace gaugix
