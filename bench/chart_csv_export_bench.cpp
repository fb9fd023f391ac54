// "Werte speichern…" of a long recording: ChartCsvExportOf10MPoints writes a time
// chart's 10,000,000 points (a day and more at 10 ms) as CSV through the atomic
// writer, into a real file in the temporary folder, flushed to the disk. The time
// per iteration is what the user waits; "bytes" is the file's size. Argument: the
// curves (1: the time chart; 4: the four-curve chart, 2,500,000 samples of four).
#include "chart/chart_csv_export.h"
#include "text/number_text.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using namespace gaugix;

constexpr std::size_t kPoints = 10'000'000;

void ChartCsvExportOf10MPoints(benchmark::State& state) {
    SetDecimalSeparator(',');
    const int curves = static_cast<int>(state.range(0));
    std::vector<PointStore> stores(static_cast<std::size_t>(curves));
    for (std::size_t i = 0; i < kPoints / static_cast<std::size_t>(curves); ++i) {
        const double t = static_cast<double>(i + 1) * 0.01;
        for (int c = 0; c < curves; ++c)
            // Values with as many digits as a measured signal has.
            stores[c].Append(
                {t, 100.0 * std::sin(t * 0.37 + c) + 1e-3 * static_cast<double>(i % 97)});
    }
    std::vector<CsvColumn> columns{{"Zeit in s", &stores[0], CsvColumn::Field::Time}};
    for (int c = 0; c < curves; ++c)
        columns.push_back({"#" + std::to_string(c + 1), &stores[c], CsvColumn::Field::Value});
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("gaugix-csv-bench-" + std::to_string(::getpid()) + ".csv"))
                                 .string();
    std::atomic<bool> cancel{false};
    for (auto _ : state) {
        ChartCsvExport exporter(columns);
        if (exporter.Run(path, cancel) != CsvExportState::Written) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    std::error_code error;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
    std::filesystem::remove(path, error);
}
BENCHMARK(ChartCsvExportOf10MPoints)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
