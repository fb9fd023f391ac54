/*
 * Builds a command from an instrument's output channel and payload and hands it to the terminal,
 * or shows on the instrument that nothing was sent.
 */
#include "command_sender.h"

#include "elements/gx_element.h"
#include "elements/send_anim.h"
#include "protocol/terminal.h"

#include <string>

namespace gaugix {

namespace {
constexpr int kIndicatorHeight = 6;
}

bool SendFromInstrument(TGXElement& element, char type, std::string_view payload) {
    TTerminal& terminal = *element.Context().Terminal;
    if (!terminal.Connected.load()) {
        TAnim::Start(&element, AnimNotConnected, kIndicatorHeight, element.width());
        return false;
    }
    // Tested second, so without a connection the indicator reports that first.
    if (!element.Input.SourceValid) {
        TAnim::Start(&element, AnimFailed, kIndicatorHeight, element.width());
        return false;
    }
    TAnim::Start(&element, AnimSent, kIndicatorHeight, element.width());
    // Channel 5, type 'F' and payload "1" give "#5F1;".
    std::string command = "#" + std::to_string(element.Input.TriggerChannel);
    command += type;
    command += payload;
    command += ';';
    terminal.Send(command);
    return true;
}

} // namespace gaugix
