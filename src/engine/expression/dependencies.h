// Compiles every instrument's inputs and registers them with their channels;
// Calculate is the trigger side called by the decoder.
#pragma once

#include "expression/element_input.h"

#include <functional>
#include <span>

namespace gaugix {

class TTerminal;
class TInterpreter;

// Evaluates an expression input and hands the result to its sink. Runs under the
// DecodeLock; allocates nothing.
void Calculate(ElementInput& input, TInterpreter& interpreter);

// Recompiles all inputs (in Elements order) and rebuilds every channel's listener
// and sender lists, holding the DecodeLock for the whole run. afterRebuild, if
// given, runs while the lock is still held (the element layer rebuilds its display
// list there).
void BuildDependencies(TTerminal& terminal, std::span<ElementInput* const> inputs,
                       const std::function<void()>& afterRebuild = {});

} // namespace gaugix
