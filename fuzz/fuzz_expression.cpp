// Compiles an arbitrary source as the input kind the first byte names, then
// evaluates it against channel values taken from the input as well.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "protocol/terminal.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

namespace {
using namespace gaugix;

struct NullSink : ValueSink {
    void SetValue(double v) override { last = v; }
    void SetText(std::string_view) override {}
    double last = 0;
};
} // namespace

namespace {
// Lives for the whole run: each input is compiled into the same terminal and the
// same input, which keeps its storage from one run to the next.
struct Fixture {
    Fixture() { input.Sink = &sink; }
    TTerminal terminal;
    NullSink sink;
    ElementInput input;
};

// Nothing else is registered, so no list the input names may hold anything.
bool namedListsEmpty(const TTerminal& terminal, const ElementInput& input) {
    auto empty = [&terminal](int32_t channel) {
        const TKanal& kanal = terminal.ChannelTable[channel];
        return kanal.Listeners.empty() && kanal.Senders.empty();
    };
    for (const int32_t channel : input.Channels)
        if (!empty(channel))
            return false;
    return empty(input.TriggerChannel);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    TTerminal& terminal = fixture.terminal;
    ElementInput& input = fixture.input;
    if (size == 0)
        return 0;

    // The first byte picks the kind: one compilation per run, and the fuzzer still
    // reaches every kind. The next bytes set a few channel values (any bit pattern,
    // NaN included).
    input.InputKind = data[0] % 3 + 1;
    ++data;
    --size;
    double values[4] = {};
    const std::size_t head = std::min(size, sizeof values);
    std::memcpy(values, data, head);
    // The element base cuts sources to 255 characters.
    input.Source.assign(reinterpret_cast<const char*>(data) + head,
                        std::min<std::size_t>(size - head, 255));

    std::lock_guard lock(terminal.DecodeLock);
    for (int i = 0; i < 4; ++i)
        terminal.ChannelTable[i + 1].Value = values[i];
    CompileInput(terminal, input);
    Calculate(input, terminal.Interpreter);
    // The input is compiled anew next time: no channel may keep pointing at it.
    ReleaseInput(terminal, input);
    if (!namedListsEmpty(terminal, input))
        std::abort();
    return 0;
}
