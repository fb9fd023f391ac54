// The file recorder at high rates. RecorderKeepsRate: a receive thread stores values
// at a steady rate (the argument, values per second) for two seconds while the GUI
// side writes them out every 400 ms into a real file; the counter "lost" must stay 0,
// and the highest rate where it does is the rate one recorder keeps. RecorderWriteOut:
// what one tick's writing out of 400,000 waiting values costs.
#include "recorder/recorder_file.h"
#include "text/number_text.h"

#include "recorder_rate.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
using namespace gaugix;

std::string benchFile() {
    return (std::filesystem::temp_directory_path() /
            ("gaugix-recorder-bench-" + std::to_string(::getpid()) + ".dat"))
        .string();
}

void RecorderKeepsRate(benchmark::State& state) {
    SetDecimalSeparator(',');
    const double rate = static_cast<double>(state.range(0));
    const auto duration = std::chrono::seconds(2);
    const std::string path = benchFile();
    int64_t lost = 0;
    int64_t stored = 0;
    for (auto _ : state) {
        RecorderFile recorder;
        recorder.Format = {false, true, true};
        recorder.Restart();
        if (!recorder.Open(path, "bench")) {
            state.SkipWithError("cannot open the file");
            return;
        }
        stored = bench::DriveAtRate(
            rate, duration, [&](int64_t n) { recorder.Store(static_cast<double>(n) * 0.001); },
            [&] { recorder.WriteOut(); });
        recorder.Close();
        lost = recorder.LostValues();
    }
    std::filesystem::remove(path);
    state.counters["lost"] = static_cast<double>(lost);
    // What the receive thread managed to store a second: on a busy machine it can
    // fall short of the rate asked for.
    state.counters["stored_per_s"] = static_cast<double>(stored) / 2.0;
}
BENCHMARK(RecorderKeepsRate)
    ->Arg(1'000'000)
    ->Arg(2'000'000)
    ->Arg(4'000'000)
    ->Arg(8'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void RecorderWriteOut(benchmark::State& state) {
    SetDecimalSeparator(',');
    const std::string path = benchFile();
    RecorderFile recorder;
    recorder.Format = {false, true, true};
    if (!recorder.Open(path, "bench")) {
        state.SkipWithError("cannot open the file");
        return;
    }
    constexpr int kPerTick = 400'000;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kPerTick; ++i)
            recorder.Store(i * 0.001);
        state.ResumeTiming();
        recorder.WriteOut();
    }
    recorder.Close();
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kPerTick);
}
BENCHMARK(RecorderWriteOut)->Unit(benchmark::kMillisecond);

} // namespace
