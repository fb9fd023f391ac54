// What both receive threads do with the framer's output: decode each command under
// the DecodeLock and, while the port is the terminal port, echo every byte and list
// every command. Allocates nothing.
#pragma once

#include "protocol/channel.h"
#include "protocol/loop_wake.h"
#include "protocol/terminal.h"
#include "protocol/terminal_echo.h"

#include <cstring>
#include <mutex>
#include <string_view>

namespace gaugix {

class ReceiveHandler {
public:
    ReceiveHandler(TTerminal& terminal, TerminalEcho* echo) : m_terminal(terminal), m_echo(echo) {}

    void Echo(char c) {
        if (m_echo == nullptr)
            return;
        m_echo->AddChar(c);
        LoopWake::Program().Raise(); // the raw pane shows it
    }

    void Command(std::string_view command) {
        bool forwarded = false;
        {
            std::lock_guard lock(m_terminal.DecodeLock);
            forwarded = m_terminal.Decode(command);
        }
        if (m_echo == nullptr)
            return;
        // The command list shows the command between apostrophes.
        m_quoted[0] = '\'';
        std::memcpy(m_quoted + 1, command.data(), command.size());
        m_quoted[command.size() + 1] = '\'';
        m_echo->AddCommand(std::string_view(m_quoted, command.size() + 2), forwarded);
        LoopWake::Program().Raise(); // the command list shows it
    }

private:
    TTerminal& m_terminal;
    TerminalEcho* m_echo; // null unless the port is the terminal port
    char m_quoted[kMaxCommandLength + 2];
};

} // namespace gaugix
