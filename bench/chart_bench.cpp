// The time chart holding a long recording: a flush of 100 samples and a repaint,
// with 10 thousand to 10 million points stored and a 20-second window of 2000
// points shown. Neither may grow with the points outside the window; the store
// costs 16 bytes a point plus a constant.
#include "chart/chart_recording.h"
#include "instruments/chart_panel.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {
using namespace gaugix;

constexpr double kPeriod = 0.01; // 100 samples a second: 2000 in a 20 s window
constexpr int64_t kPeriodMs = 10;

// A chart of the time chart's make with `points` samples recorded, showing the
// last 20 seconds.
struct RecordedChart {
    explicit RecordedChart(int64_t points) : panel(&host, {0x1C46F0}) {
        host.resize(600, 400);
        panel.View()->setGeometry(0, 0, 600, 400);
        host.show();
        recording.SetDutycycle(kPeriod);
        while (taken < points) {
            for (int i = 0; i < 100 && taken < points; ++i)
                take();
            recording.Flush(false);
        }
        ShowLast20Seconds();
    }
    void take() {
        ++taken;
        recording.TakeSample(taken * kPeriodMs, {static_cast<double>(taken % 1000) / 100.0});
    }
    void ShowLast20Seconds() {
        windowToTheEnd();
        panel.ShowExtent(recording.Axes);
        panel.ShowPoints(0, recording.Points(0), recording.Axes);
        QApplication::processEvents();
    }
    void windowToTheEnd() {
        const double end = static_cast<double>(taken * kPeriodMs) / 1000.0;
        recording.Axes.SetScaleTMax(end);
        recording.Axes.SetScaleTMin(end - 20.0);
    }
    void paint() {
        QPainter painter(&image);
        panel.View()->render(&painter);
    }

    QWidget host;
    ChartPanel panel;
    QImage image{600, 400, QImage::Format_ARGB32_Premultiplied};
    ChartRecording recording;
    int64_t taken = 0;
};

// One chart at a time: ten million points take 160 MB.
RecordedChart& chartWith(int64_t points) {
    static std::unique_ptr<RecordedChart> chart;
    if (!chart || chart->recording.Points(0).Size() < static_cast<std::size_t>(points) ||
        chart->recording.Points(0).Size() > static_cast<std::size_t>(points) + 1000000) {
        chart.reset();
        chart = std::make_unique<RecordedChart>(points);
    }
    return *chart;
}

void setCounters(benchmark::State& state, const RecordedChart& chart) {
    const auto stored = static_cast<double>(chart.recording.Points(0).Size());
    state.counters["points"] = stored;
    state.counters["shown"] = chart.panel.ShownPointCount(0);
    state.counters["bytes_per_point"] = static_cast<double>(chart.recording.MemoryBytes()) / stored;
}

// The display tick without drawing: 100 samples into the store, then the window
// into the chart.
void BM_Flush100Samples(benchmark::State& state) {
    RecordedChart& chart = chartWith(state.range(0));
    chart.ShowLast20Seconds();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            chart.take();
        const auto flushed = chart.recording.Flush(false);
        if (flushed.AxisMoved)
            chart.panel.ShowExtent(chart.recording.Axes);
        chart.panel.ShowPoints(0, chart.recording.Points(0), chart.recording.Axes);
        benchmark::DoNotOptimize(flushed);
    }
    setCounters(state, chart);
}

// Drawing the whole chart (axes, grid, 2000 points with their dots).
void BM_Repaint(benchmark::State& state) {
    RecordedChart& chart = chartWith(state.range(0));
    chart.ShowLast20Seconds();
    chart.paint();
    for (auto _ : state) {
        chart.paint();
        benchmark::DoNotOptimize(chart.image.bits());
    }
    setCounters(state, chart);
}

// A whole display tick: the flush of 100 samples and the repaint it causes (the
// chart lays the new points out on the first paint after a replace).
void BM_FlushAndRepaint(benchmark::State& state) {
    RecordedChart& chart = chartWith(state.range(0));
    chart.ShowLast20Seconds();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            chart.take();
        chart.recording.Flush(false);
        // The window moves along, so 2000 points stay in view.
        chart.windowToTheEnd();
        chart.panel.ShowExtent(chart.recording.Axes);
        chart.panel.ShowPoints(0, chart.recording.Points(0), chart.recording.Axes);
        chart.paint();
    }
    setCounters(state, chart);
}

// A page turn or a window setter: the new window replaces the chart's points.
void BM_ScrollToWindow(benchmark::State& state) {
    RecordedChart& chart = chartWith(state.range(0));
    const double end = static_cast<double>(chart.taken * kPeriodMs) / 1000.0;
    bool back = false;
    for (auto _ : state) {
        const double right = back ? end - 20.0 : end;
        chart.recording.Axes.SetScaleTMax(right);
        chart.recording.Axes.SetScaleTMin(right - 20.0);
        chart.panel.ShowExtent(chart.recording.Axes);
        chart.panel.ShowPoints(0, chart.recording.Points(0), chart.recording.Axes);
        back = !back;
    }
    setCounters(state, chart);
}

#define CHART_SIZES                                                                                \
    ->Arg(10000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Flush100Samples) CHART_SIZES;
BENCHMARK(BM_Repaint) CHART_SIZES;
BENCHMARK(BM_FlushAndRepaint) CHART_SIZES;
BENCHMARK(BM_ScrollToWindow) CHART_SIZES;

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
