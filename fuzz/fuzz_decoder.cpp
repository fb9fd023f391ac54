// Feeds arbitrary bytes through both framers into the decoder, with listeners of
// every input kind on a few channels and the console switched on.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "protocol/command_framer.h"
#include "protocol/console_sink.h"
#include "protocol/terminal.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace {
using namespace gaugix;

struct NullSink : ValueSink {
    void SetValue(double v) override { last = v; }
    void SetText(std::string_view t) override { length = t.size(); }
    double last = 0;
    std::size_t length = 0;
};

struct Console : ConsoleSink {
    bool IsActive() const override { return true; }
    void Receive(std::string_view payload) override { length += payload.size(); }
    std::size_t length = 0;
};

// The pointers vector refers to the inputs array of the same object, so a Fixture must stay where
// it was built; the static in the fuzz entry point sees to that.
struct Fixture {
    Fixture() {
        terminal.SetConsole(&console);
        const char* sources[] = {"#1+#2*3", "min(#1;#2;#3)", "#3", "#1/#2", "#2^#3", "#4"};
        // Runs parallel to sources: "#3" at index 2 gets kind 2, "#4" at index 5 gets kind 3 and
        // the others kind 1.
        const int32_t kinds[] = {1, 1, 2, 1, 1, 3};
        for (int i = 0; i < 6; ++i) {
            inputs[i].Source = sources[i];
            inputs[i].InputKind = kinds[i];
            inputs[i].Sink = &sink;
            pointers.push_back(&inputs[i]);
        }
        BuildDependencies(terminal, pointers);
    }
    TTerminal terminal;
    Console console;
    NullSink sink;
    ElementInput inputs[6];
    std::vector<ElementInput*> pointers;
};

// The handler given to both framers: echoed characters are dropped and commands go to the
// terminal.
struct Decoding {
    void Echo(char) {}
    void Command(std::string_view text) { terminal->Decode(text); }
    TTerminal* terminal;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    // Taken once for the whole run, since Decoding::Command calls Decode without locking.
    std::lock_guard lock(fixture.terminal.DecodeLock);
    Decoding handler{&fixture.terminal};

    fixture.terminal.Decode(std::string_view(reinterpret_cast<const char*>(data), size));

    SerialFramer serial;
    serial.Feed(std::string_view(reinterpret_cast<const char*>(data), size), handler);

    // A writable copy, because libFuzzer's data is const and must not be changed.
    std::vector<char> datagram(data, data + size);
    DatagramFramer::Feed(datagram.data(), datagram.size(), handler);
    return 0;
}
