// The table recorder's lines per second, eight columns each. TableRecorderKeepsRate:
// a receive thread sets the eight columns and stores a line at a steady rate (the
// argument, lines per second) for two seconds while the GUI side writes them out
// every 400 ms into a real file, with number, seconds, date and time; the counter
// "lost" must stay 0, and the highest rate where it does is the rate one table
// recorder keeps. TableRecorderWriteOut: what one tick's writing out of 40,000
// waiting lines (100,000 lines/s) costs the GUI thread.
#include "recorder/table_recorder_file.h"
#include "text/number_text.h"

#include "recorder_rate.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using namespace gaugix;
constexpr int kColumns = 8;

std::string benchFile() {
    return (std::filesystem::temp_directory_path() /
            ("gaugix-table-bench-" + std::to_string(::getpid()) + ".csv"))
        .string();
}

void openTable(TableRecorderFile& table, const std::string& path) {
    std::vector<std::string> names;
    for (int column = 1; column <= kColumns; ++column)
        names.push_back("Kanal" + std::to_string(column));
    table.SetColumns(names);
    table.Format = {true, true, true, true};
    table.Open(path, "bench");
}

// A line of eight values as a device would send them: changing, with decimals.
void storeLine(TableRecorderFile& table, int64_t n) {
    for (int column = 0; column < kColumns; ++column)
        table.SetColumnValue(column, static_cast<double>(n + column) * 0.001);
    table.StoreLine();
}

void TableRecorderKeepsRate(benchmark::State& state) {
    SetDecimalSeparator(',');
    const double rate = static_cast<double>(state.range(0));
    const auto duration = std::chrono::seconds(2);
    const std::string path = benchFile();
    int64_t lost = 0;
    int64_t stored = 0;
    for (auto _ : state) {
        TableRecorderFile table;
        openTable(table, path);
        if (!table.IsOpen()) {
            state.SkipWithError("cannot open the file");
            return;
        }
        stored = bench::DriveAtRate(
            rate, duration, [&](int64_t n) { storeLine(table, n); }, [&] { table.WriteOut(); });
        table.Close();
        lost = table.LostValues();
    }
    std::filesystem::remove(path);
    state.counters["lost"] = static_cast<double>(lost);
    // What the receive thread managed to store a second: on a busy machine it can
    // fall short of the rate asked for.
    state.counters["lines_per_s"] = static_cast<double>(stored) / 2.0;
}
BENCHMARK(TableRecorderKeepsRate)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Arg(400'000)
    ->Arg(800'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void TableRecorderWriteOut(benchmark::State& state) {
    SetDecimalSeparator(',');
    const std::string path = benchFile();
    TableRecorderFile table;
    openTable(table, path);
    if (!table.IsOpen()) {
        state.SkipWithError("cannot open the file");
        return;
    }
    constexpr int kPerTick = 40'000;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kPerTick; ++i)
            storeLine(table, i);
        state.ResumeTiming();
        table.WriteOut();
    }
    table.Close();
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kPerTick);
}
BENCHMARK(TableRecorderWriteOut)->Unit(benchmark::kMillisecond);

} // namespace
