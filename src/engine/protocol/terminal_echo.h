// What a receive thread hands to the terminal view when its port is the terminal
// port. Called on the receive thread; implementations hand over to the GUI.
#pragma once

#include <string_view>

namespace gaugix {

class TerminalEcho {
public:
    virtual ~TerminalEcho() = default;
    virtual void AddChar(char c) = 0;
    // text is the command between apostrophes, e.g. '#5F12,3;'
    virtual void AddCommand(std::string_view text, bool forwarded) = 0;
};

} // namespace gaugix
