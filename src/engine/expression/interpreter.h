// Evaluates a UPN program against the current channel values.
#pragma once

#include "expression/token.h"
#include "expression/upn_stack.h"
#include "protocol/channel.h"

namespace gaugix {

class TInterpreter {
public:
    explicit TInterpreter(const ChannelArray& channels) : m_channels(channels) {}
    double Run(const UpnProgram& program);

private:
    const ChannelArray& m_channels;
    TUPNStack m_stack;
};

} // namespace gaugix
