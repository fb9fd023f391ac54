// Evaluates a UPN program against the current channel values.
#pragma once

#include "expression/token.h"
#include "expression/upn_stack.h"
#include "protocol/channel.h"

namespace gaugix {

class TInterpreter {
public:
    explicit TInterpreter(const ChannelArray& channels) : m_channels(channels) {}

    // Runs on every received number for every listener: one pass, no allocation.
    double Run(const UpnProgram& program);

    // The quiet NaN that division by zero and an undefined power yield.
    static double NotANumber();

    // base to the power exponent as our expressions define it.
    static double Power(double base, double exponent);

private:
    void applyOperator(int32_t number);
    void applyFunction(int32_t number, int32_t argumentCount);

    const ChannelArray& m_channels;
    TUPNStack m_stack;
};

} // namespace gaugix
