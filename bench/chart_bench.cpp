// The time charts with long windows in view: 100 samples a second and a window of
// 20 seconds, one hour and one day (2000 to 8.64 million points per curve in
// view), for the one-curve and the four-curve chart. A display tick (flush and
// repaint), a repaint alone and a scroll must cost about the same whatever the
// window holds; the store costs 16 bytes a point plus the block summaries.
#include "chart/chart_recording.h"
#include "instruments/charts/chart_panel.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {
using namespace gaugix;

constexpr int64_t kPeriodMs = 10; // 100 samples a second
constexpr int kSamplesPerTick = 100;
const std::vector<uint32_t> kCurveColors = {0x1C46F0, 0x926221, 0x0F8815, 0x4E34A7};

// A chart of the time charts' make whose window of `windowS` seconds is full.
struct RecordedChart {
    RecordedChart(int curves, int64_t windowS, bool sine)
        : curves(curves), sine(sine), window(static_cast<double>(windowS)),
          panel(&host, std::vector<uint32_t>(kCurveColors.begin(), kCurveColors.begin() + curves)),
          recording(curves) {
        host.resize(600, 400);
        panel.View()->setGeometry(0, 0, 600, 400);
        host.show();
        recording.SetDutycycle(static_cast<double>(kPeriodMs) / 1000.0);
        const int64_t points = windowS * 1000 / kPeriodMs;
        while (taken < points) {
            for (int i = 0; i < kSamplesPerTick && taken < points; ++i)
                take();
            recording.Flush(false);
        }
        windowTo(end());
        QApplication::processEvents();
    }
    // A saw tooth per curve, each curve shifted, so every column has a real span; or
    // the simulator's sine (period 5 s), each curve a phase of its own.
    void take() {
        ++taken;
        ChartRecording::Values values{};
        const double seconds = static_cast<double>(taken * kPeriodMs) / 1000.0;
        for (int n = 0; n < curves; ++n)
            values[n] = sine ? 5.0 + 4.5 * std::sin(2.0 * std::numbers::pi * seconds / 5.0 + n)
                             : static_cast<double>((taken + 250 * n) % 1000) / 100.0;
        recording.TakeSample(taken * kPeriodMs, values);
    }
    double end() const { return static_cast<double>(taken * kPeriodMs) / 1000.0; }
    // The window ending at `right`, shown with its points.
    void windowTo(double right) {
        recording.Axes.SetScaleTMax(right);
        recording.Axes.SetScaleTMin(right - window);
        panel.ShowExtentAndPoints(recording.Axes, recording);
    }
    void paint() {
        QPainter painter(&image);
        panel.View()->render(&painter);
    }

    int curves;
    bool sine;
    double window;
    QWidget host;
    ChartPanel panel;
    QImage image{600, 400, QImage::Format_ARGB32_Premultiplied};
    ChartRecording recording;
    int64_t taken = 0;
};

// One chart at a time: a day of four curves takes 550 MB. It goes before the
// application does.
std::unique_ptr<RecordedChart> chart;

RecordedChart& chartFor(int curves, int64_t windowS, bool sine = false) {
    if (!chart || chart->curves != curves || chart->window != static_cast<double>(windowS) ||
        chart->sine != sine) {
        chart.reset();
        chart = std::make_unique<RecordedChart>(curves, windowS, sine);
    }
    return *chart;
}

void setCounters(benchmark::State& state, const RecordedChart& chart) {
    const auto stored = static_cast<double>(chart.recording.Points(0).Size()) * chart.curves;
    state.counters["stored"] = stored;
    state.counters["shown"] = chart.panel.ShownPointCount(0);
    state.counters["bytes_per_point"] = static_cast<double>(chart.recording.MemoryBytes()) / stored;
}

// A whole display tick: 100 samples into the store, the window moved along so it
// stays full, its points into the chart and the repaint that follows.
void flushAndRepaint(benchmark::State& state, int curves, bool sine) {
    RecordedChart& chart = chartFor(curves, state.range(0), sine);
    chart.windowTo(chart.end());
    for (auto _ : state) {
        for (int i = 0; i < kSamplesPerTick; ++i)
            chart.take();
        chart.recording.Flush(false);
        chart.windowTo(chart.end());
        chart.paint();
    }
    setCounters(state, chart);
}

void BM_FlushAndRepaint(benchmark::State& state, int curves) {
    flushAndRepaint(state, curves, false);
}
void BM_FlushAndRepaintSine(benchmark::State& state, int curves) {
    flushAndRepaint(state, curves, true);
}

// Drawing the whole chart (axes, grid, curves with their dots) with nothing new.
void BM_Repaint(benchmark::State& state, int curves) {
    RecordedChart& chart = chartFor(curves, state.range(0));
    chart.windowTo(chart.end());
    chart.paint();
    for (auto _ : state) {
        chart.paint();
        benchmark::DoNotOptimize(chart.image.bits());
    }
    setCounters(state, chart);
}

// A window setter: the window moves half its width back and forth, each move
// hands the chart the points of the new window.
void BM_Scroll(benchmark::State& state, int curves) {
    RecordedChart& chart = chartFor(curves, state.range(0));
    const double end = chart.end();
    bool back = false;
    for (auto _ : state) {
        chart.windowTo(back ? end - chart.window / 2 : end);
        back = !back;
    }
    setCounters(state, chart);
}

// The thinning alone, without Qt: the window's points for the plot's columns and
// their halves, each curve with its own decimator as in the chart. The window stands still, so this
// is what a tick costs whose window only fills.
void BM_Decimate(benchmark::State& state, int curves) {
    RecordedChart& chart = chartFor(curves, state.range(0));
    std::vector<PointDecimator> decimators(static_cast<std::size_t>(curves));
    const int columns = chart.panel.PlotColumns();
    for (auto _ : state) {
        for (int n = 0; n < curves; ++n)
            benchmark::DoNotOptimize(
                decimators[static_cast<std::size_t>(n)]
                    .Points(chart.recording.Points(n), chart.end() - chart.window, chart.end(),
                            {chart.end() - chart.window, chart.end(), columns, true})
                    .data());
    }
    setCounters(state, chart);
    state.counters["columns"] = columns;
}

// The thinning alone while the window moves along with the data as in the tick
// above (a second of samples a move), each curve with its own decimator.
void BM_DecimateMoving(benchmark::State& state, int curves) {
    RecordedChart& chart = chartFor(curves, state.range(0));
    std::vector<PointDecimator> decimators(static_cast<std::size_t>(curves));
    const int columns = chart.panel.PlotColumns();
    double end = chart.end() - chart.window / 2;
    for (auto _ : state) {
        end += 1.0;
        if (end > chart.end())
            end = chart.end() - chart.window / 2;
        for (int n = 0; n < curves; ++n)
            benchmark::DoNotOptimize(decimators[static_cast<std::size_t>(n)]
                                         .Points(chart.recording.Points(n), end - chart.window, end,
                                                 {end - chart.window, end, columns, true})
                                         .data());
    }
    setCounters(state, chart);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Grouped by chart, so each chart is recorded once.
    for (const auto& [name, curves] : {std::pair{"one_curve", 1}, std::pair{"four_curves", 4}}) {
        for (const int64_t windowS : {20, 3600, 86400}) {
            const std::string suffix = std::string("/") + name;
            benchmark::RegisterBenchmark(("BM_FlushAndRepaint" + suffix).c_str(),
                                         BM_FlushAndRepaint, curves)
                ->ArgName("window_s")
                ->Arg(windowS)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Repaint" + suffix).c_str(), BM_Repaint, curves)
                ->ArgName("window_s")
                ->Arg(windowS)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Scroll" + suffix).c_str(), BM_Scroll, curves)
                ->ArgName("window_s")
                ->Arg(windowS)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Decimate" + suffix).c_str(), BM_Decimate, curves)
                ->ArgName("window_s")
                ->Arg(windowS)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_DecimateMoving" + suffix).c_str(), BM_DecimateMoving,
                                         curves)
                ->ArgName("window_s")
                ->Arg(windowS)
                ->Unit(benchmark::kMillisecond);
        }
    }
    // The same tick with the simulator's signal, as a device would send it.
    for (const int64_t windowS : {20, 3600, 86400})
        benchmark::RegisterBenchmark("BM_FlushAndRepaint/four_curves_sine", BM_FlushAndRepaintSine,
                                     4)
            ->ArgName("window_s")
            ->Arg(windowS)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    chart.reset();
    benchmark::Shutdown();
    return 0;
}
