// The hot path: one command decoded and every listener recalculated.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "protocol/command_framer.h"
#include "protocol/terminal.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <mutex>
#include <vector>

namespace {
using namespace gaugix;

// Keeps just the last number written to it; texts are dropped.
struct StoringSink : ValueSink {
    void SetValue(double v) override { value = v; }
    void SetText(std::string_view) override {}
    double value = 0;
};

// Every input shares the one sink, so after a decode it holds whichever listener wrote last.
// Members are destroyed in reverse order, so the inputs go before the sink and terminal they are
// tied to.
struct Listeners {
    explicit Listeners(int count, const char* source = "#5+1") : inputs(count) {
        std::vector<ElementInput*> pointers;
        // The vector has its full size from the start and must not grow later, since a
        // reallocation would invalidate the pointers handed on here.
        for (ElementInput& input : inputs) {
            input.Source = source;
            input.Sink = &sink;
            pointers.push_back(&input);
        }
        BuildDependencies(terminal, pointers);
    }
    TTerminal terminal;
    StoringSink sink;
    std::vector<ElementInput> inputs;
};

void DecodeAndCalculate(benchmark::State& state) {
    Listeners fixture(static_cast<int>(state.range(0)));
    // Taken once outside the loop, so this locking is not in the time per iteration.
    std::lock_guard lock(fixture.terminal.DecodeLock);
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.terminal.Decode("#5F12,3;"));
    // 12,3 arrives on channel 5 and "#5+1" makes it 13.3; checked after the loop, so the
    // comparison is not timed.
    if (fixture.sink.value != 13.3)
        state.SkipWithError("wrong result");
    // An item is one command, whatever the number of listeners: with 100 of them, one item covers
    // 100 recalculations.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecodeAndCalculate)->Arg(1)->Arg(10)->Arg(100);

// The serial path as a port runs it: framing byte by byte, then decoding.
void FrameDecodeAndCalculate(benchmark::State& state) {
    Listeners fixture(1);
    // Receives the framer's output: echoed characters are discarded, a completed command goes
    // straight to Decode.
    struct Handler {
        void Echo(char) {}
        void Command(std::string_view text) { terminal->Decode(text); }
        TTerminal* terminal;
    } handler{&fixture.terminal};
    SerialFramer framer;
    std::lock_guard lock(fixture.terminal.DecodeLock);
    for (auto _ : state)
        framer.Feed("#5F12,3;", handler);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameDecodeAndCalculate);

void CompileTypicalSources(benchmark::State& state) {
    const char* typical[] = {"#5+1", "#12*0,5", "(#1+#2)/2",  "min(#3;#4;100)", "#7^2-#8",
                             "#9",   "-#10*3",  "max(#1;#2)", "#20/#21*100",    "pi()*#5"};
    // A deque, because emplace_back leaves the addresses of earlier elements valid while the
    // pointers are being collected.
    std::deque<ElementInput> inputs;
    std::vector<ElementInput*> pointers;
    for (int i = 0; i < 1000; ++i) {
        ElementInput& input = inputs.emplace_back();
        input.Source = typical[i % 10];
        pointers.push_back(&input);
    }
    TTerminal terminal;
    for (auto _ : state)
        BuildDependencies(terminal, pointers);
    // One iteration builds all 1000 inputs, each of the ten sources 100 times, so the rate is per
    // source.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(CompileTypicalSources);

} // namespace
