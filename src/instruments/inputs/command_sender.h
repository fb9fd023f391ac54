// The one send path of the input instruments (push button, switch bar, string
// send): check the connection and the output expression, show the outcome with
// the send indicator on the instrument, and hand the command to the terminal.
#pragma once

#include <string_view>

namespace gaugix {

class TGXElement;

// type 'F' or 'S'; the command is "#" channel type payload ";". Returns whether
// the command went to the terminal.
bool SendFromInstrument(TGXElement& element, char type, std::string_view payload);

} // namespace gaugix
