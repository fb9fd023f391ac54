// Where TTerminal::Send hands its text: the port list, which writes it to every
// port in list order.
#pragma once

#include <string_view>

namespace gaugix {

class CommandOutlet {
public:
    virtual ~CommandOutlet() = default;
    virtual void SendAll(std::string_view text) = 0;
};

} // namespace gaugix
