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

// Compiles one input not registered yet and adds it to the lists of its channels, leaving every
// other input as it is: a one-off evaluation (the fuzzer, a check) needs no rebuild of the whole
// table. The caller holds the DecodeLock and takes the input out with ReleaseInput before it goes
// away.
void CompileInput(TTerminal& terminal, ElementInput& input);
// Takes a compiled input out of the lists CompileInput put it in, touching only its
// own channels. The caller holds the DecodeLock.
void ReleaseInput(TTerminal& terminal, ElementInput& input);

} // namespace gaugix
