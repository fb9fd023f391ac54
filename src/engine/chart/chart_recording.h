// What a time chart records, apart from drawing: the sampling period, the running
// time, the hand-off of samples from the sampling thread, every point of each curve
// since the last reset, and the axes. All curves (one to four) are sampled at the
// same firing.
#pragma once

#include "chart/chart_axes.h"
#include "chart/point_store.h"
#include "sampling/hand_off_buffers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace gaugix {

class ChartRecording {
public:
    static constexpr int kMaxCurves = 4;
    struct Sample {
        double Time = 0.0; // seconds since the stream started, stopped periods excluded
        std::array<double, kMaxCurves> Values{};
    };
    using Values = std::array<double, kMaxCurves>;
    using Buffers = HandOffBuffers<Sample>;

    explicit ChartRecording(int curves = 1) : m_curves(std::clamp(curves, 1, kMaxCurves)) {}
    int Curves() const { return m_curves; }

    static constexpr double kMinDutycycle = 0.01;
    static constexpr double kMaxDutycycle = 60.0;

    double Dutycycle() const { return m_dutycycle.load(); }
    // Limited to 0.01..60 s. The sampling thread takes it at the next stream start.
    void SetDutycycle(double seconds) {
        // A value that is no number would stop the timer for good; it keeps the old.
        if (std::isnan(seconds))
            return;
        m_dutycycle.store(std::clamp(seconds, kMinDutycycle, kMaxDutycycle));
    }
    // The timer's interval: the period in whole milliseconds, rounded.
    int32_t IntervalMs() const { return static_cast<int32_t>(std::lround(1000.0 * Dutycycle())); }

    // Sampling thread, at each firing.
    void TakeSample(int64_t timeMs, const Values& values) {
        m_elapsed.store(m_elapsed.load() + m_dutycycle.load());
        m_buffers.Put(Sample{static_cast<double>(timeMs) / 1000.0, values});
    }

    struct FlushResult {
        int Appended = 0;       // samples moved into the curves
        bool AxisMoved = false; // the time axis paged on
    };
    // GUI thread: moves the waiting samples into the curves as one batch, then pages
    // the time axis. Nothing, not even paging, when no sample waits.
    FlushResult Flush(bool zoomed) {
        FlushResult result;
        result.Appended = m_buffers.DrainBatch([this](const Sample* first, int count) {
            for (int i = 0; i < count; ++i)
                for (int n = 0; n < m_curves; ++n)
                    m_points[n].Append(ChartPoint{first[i].Time, first[i].Values[n]});
        });
        if (result.Appended > 0)
            result.AxisMoved = Axes.Scroll(Elapsed(), zoomed);
        return result;
    }

    // "Werte löschen" after the timer's reset: what waits is flushed and dropped
    // with every point, time starts again at 0, the axes show the configured window.
    void Reset() {
        Flush(false);
        for (PointStore& points : m_points)
            points.Clear();
        m_elapsed.store(0.0);
        Axes.ResetExtent();
    }

    // The sum of the sampling periods of the samples taken since the last reset.
    double Elapsed() const { return m_elapsed.load(); }
    const PointStore& Points(int curve) const { return m_points[curve]; }
    std::size_t MemoryBytes() const {
        std::size_t bytes = sizeof(*this);
        for (const PointStore& points : m_points)
            bytes += points.MemoryBytes();
        return bytes;
    }

    ChartAxes Axes;

private:
    std::atomic<double> m_dutycycle{0.2};
    std::atomic<double> m_elapsed{0.0};
    Buffers m_buffers;
    std::array<PointStore, kMaxCurves> m_points;
    int m_curves;
};

} // namespace gaugix
