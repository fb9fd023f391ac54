// The XY chart's display tick: the samples of one tick (40 at a 0.01 s period)
// added to a full trail of N points per curve, drawn into the pixel grids and
// composed and painted 600 x 400 pixels, for N up to 1,000,000 and one or four
// curves, with fading. The target: under 5 ms a tick at 1,000,000 points a curve.
// For comparison, the whole trail drawn anew (what a zoom, a new automatic range
// or a resize costs) and the readout's search for the nearest point.
#include "instruments/charts/xy_plot.h"
#include "xy/xy_trail.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {
using namespace gaugix;

constexpr int kSamplesPerTick = 40;
const ChartRange kRange{-1.2, 1.2, -1.2, 1.2};

// Lissajous figures with some noise, as two sensors at right angles send them.
struct FilledTrail {
    FilledTrail(int points, int curves) : curves(curves) {
        trail.SetLength(points);
        while (trail.Size() < static_cast<std::size_t>(points))
            addTick();
    }
    void addTick() {
        XYTrail::Sample sample;
        for (int i = 0; i < kSamplesPerTick; ++i, ++n) {
            sample.Time = 0.01 * n;
            for (int c = 0; c < XYTrail::kMaxCurves; ++c) {
                const double t = 0.013 * n + c;
                sample.X[c] = std::sin(3 * t) + 0.05 * std::sin(1.7 * n * n);
                sample.Y[c] = std::cos((2 + c) * t) + 0.05 * std::cos(1.3 * n * n);
            }
            trail.Append(sample);
        }
    }
    XYRaster::Curves rasterCurves() const {
        XYRaster::Curves shown{};
        for (int c = 0; c < curves; ++c)
            shown[c] = {true, 0x1C46F0u + 0x101010u * static_cast<uint32_t>(c)};
        return shown;
    }
    XYTrail trail;
    int curves;
    long n = 0;
};

void BM_XYTick(benchmark::State& state) {
    FilledTrail filled(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QWidget host;
    XYPlot plot(&host);
    plot.resize(600, 400);
    const XYRaster::Curves curves = filled.rasterCurves();
    plot.Refresh(filled.trail, kRange, curves, XYDrawing::Line, true);
    QImage image(plot.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        filled.addTick();
        plot.Refresh(filled.trail, kRange, curves, XYDrawing::Line, true);
        QPainter painter(&image);
        plot.Paint(painter);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_XYWholeTrailDrawnAnew(benchmark::State& state) {
    FilledTrail filled(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QWidget host;
    XYPlot plot(&host);
    plot.resize(600, 400);
    const XYRaster::Curves curves = filled.rasterCurves();
    ChartRange range = kRange;
    for (auto _ : state) {
        range.XMax = range.XMax == 1.2 ? 1.25 : 1.2; // as a zoom or a new range does
        plot.Refresh(filled.trail, range, curves, XYDrawing::Line, true);
    }
}

void BM_XYNearestPoint(benchmark::State& state) {
    FilledTrail filled(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const unsigned curves = (1u << filled.curves) - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(filled.trail.NearestTo(curves, 0.3, 0.4, 0.004, 0.006));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const int points : {1000, 100000, 1000000})
        for (const int curves : {1, 4})
            benchmark::RegisterBenchmark("BM_XYTick", BM_XYTick)
                ->ArgNames({"points", "curves"})
                ->Args({points, curves})
                ->Unit(benchmark::kMillisecond);
    for (const int curves : {1, 4}) {
        benchmark::RegisterBenchmark("BM_XYWholeTrailDrawnAnew", BM_XYWholeTrailDrawnAnew)
            ->ArgNames({"points", "curves"})
            ->Args({1000000, curves})
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_XYNearestPoint", BM_XYNearestPoint)
            ->ArgNames({"points", "curves"})
            ->Args({1000000, curves})
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
