// The protocol engine: the channel table, the decoder, the send path and the lock
// that keeps decoding, evaluation and compilation one at a time.
#pragma once

#include "expression/interpreter.h"
#include "expression/lexer.h"
#include "expression/parser.h"
#include "protocol/channel.h"
#include "protocol/decode_lock.h"

#include <atomic>
#include <string_view>

namespace gaugix {

class ConsoleSink;
class CommandOutlet;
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

    void SetConsole(ConsoleSink* console) { m_console = console; }
    void SetOutlet(CommandOutlet* outlet) { m_outlet = outlet; }

    ChannelArray ChannelTable;
    std::atomic<bool> Connected{false};
    gaugix::DecodeLock DecodeLock;

    // The expression engine's working state, used only under DecodeLock.
    TLexer Lexer;
    TParser Parser;
    TInterpreter Interpreter{ChannelTable};

private:
    ConsoleSink* m_console = nullptr;
    CommandOutlet* m_outlet = nullptr;
};

} // namespace gaugix
