// The spectrum's display tick: the samples of one tick (40 at a 0.01 s period)
// added, the spectrum of the last N computed (window, transform, amplitude, average)
// and drawn 600 x 400 pixels, for N from 1,024 to 65,536; the transform alone for
// comparison. The target: under 5 ms a tick at 65,536 points.
#include "instruments/charts/spectrum_plot.h"
#include "spectrum/spectrum_analyzer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {
using namespace gaugix;

constexpr int kSamplesPerTick = 40;

// A noisy sine with an offset, as a sensor sends it; the analyzer filled.
struct FilledAnalyzer {
    explicit FilledAnalyzer(int points, bool decibel, int averaging) : analyzer(points) {
        analyzer.SetPeriod(0.01);
        analyzer.SetWindow(SpectrumWindow::Hann);
        analyzer.SetDecibel(decibel);
        analyzer.SetAveraging(averaging);
        while (!analyzer.Full())
            addTick();
    }
    void addTick() {
        for (int i = 0; i < kSamplesPerTick; ++i, ++n)
            analyzer.AddSample(3.0 + 2.0 * std::sin(2.0 * std::numbers::pi * 0.125 * n) +
                               0.1 * std::sin(1.7 * n * n));
    }
    SpectrumAnalyzer analyzer;
    long n = 0;
};

void BM_SpectrumComputeAndDraw(benchmark::State& state) {
    FilledAnalyzer filled(static_cast<int>(state.range(0)), state.range(1) != 0, 8);
    QWidget host;
    SpectrumPlot plot(filled.analyzer, &host);
    plot.resize(600, 400);
    QImage image(plot.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        filled.addTick();
        filled.analyzer.Compute();
        plot.Refresh();
        QPainter painter(&image);
        plot.Paint(painter);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_SpectrumCompute(benchmark::State& state) {
    FilledAnalyzer filled(static_cast<int>(state.range(0)), false, 1);
    for (auto _ : state) {
        filled.addTick();
        filled.analyzer.Compute();
    }
    benchmark::DoNotOptimize(filled.analyzer.Magnitudes().data());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const int points : {1024, 8192, 65536}) {
        for (const int decibel : {0, 1})
            benchmark::RegisterBenchmark("BM_SpectrumComputeAndDraw", BM_SpectrumComputeAndDraw)
                ->ArgNames({"points", "decibel"})
                ->Args({points, decibel})
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_SpectrumCompute", BM_SpectrumCompute)
            ->ArgName("points")
            ->Arg(points)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
