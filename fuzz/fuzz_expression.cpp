// Compiles arbitrary sources as every input kind, then evaluates them against
// channel values taken from the input as well.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "protocol/terminal.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

namespace {
using namespace gaugix;

struct NullSink : ValueSink {
    void SetValue(double v) override { last = v; }
    void SetText(std::string_view) override {}
    double last = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TTerminal terminal;
    static NullSink sink;

    // The first bytes set a few channel values (any bit pattern, NaN included).
    double values[4] = {};
    const std::size_t head = size < sizeof values ? size : sizeof values;
    std::memcpy(values, data, head);
    std::string source(reinterpret_cast<const char*>(data) + head, size - head);
    if (source.size() > 255)
        source.resize(255); // the element base cuts sources to this length

    ElementInput inputs[3];
    ElementInput* pointers[3];
    for (int kind = 1; kind <= 3; ++kind) {
        ElementInput& input = inputs[kind - 1];
        input.Source = source;
        input.InputKind = kind;
        input.Sink = &sink;
        pointers[kind - 1] = &input;
    }
    BuildDependencies(terminal, pointers);

    std::lock_guard lock(terminal.DecodeLock);
    for (int i = 0; i < 4; ++i)
        terminal.ChannelTable[i + 1].Value = values[i];
    for (ElementInput& input : inputs)
        Calculate(input, terminal.Interpreter);
    // The inputs go away here: no channel may keep pointing at them.
    for (ElementInput& input : inputs)
        terminal.RemoveInput(&input);
    return 0;
}
