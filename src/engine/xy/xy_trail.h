// What an XY chart recorded since its last reset: for each of its four curves the
// X and the Y values of every sample with the sample's time, sampled together. The
// trail the chart draws is the last Length() samples; everything before stays for
// the CSV export, as a time chart keeps every point. The X and Y values live in
// point stores of their own (time, value), so the extremes of any stretch, and
// with them the automatic range, come from the stores' block summaries without
// reading the million points a long trail holds.
#pragma once

#include "chart/chart_zoom.h"
#include "chart/point_store.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace gaugix {

class XYTrail {
public:
    static constexpr int kMaxCurves = 4;
    static constexpr int32_t kDefaultLength = 1000;
    static constexpr int32_t kMaxLength = 1000000;

    struct Sample {
        double Time = 0.0; // seconds since the recording started
        std::array<double, kMaxCurves> X{};
        std::array<double, kMaxCurves> Y{};
    };

    void Append(const Sample& sample) {
        for (int curve = 0; curve < kMaxCurves; ++curve) {
            m_x[curve].Append({sample.Time, sample.X[curve]});
            m_y[curve].Append({sample.Time, sample.Y[curve]});
        }
    }
    // Every sample goes, and the memory with it.
    void Clear();

    // Samples since the last reset.
    std::size_t Size() const { return m_x[0].Size(); }
    int32_t Length() const { return m_length; }
    // Limited to 1..1,000,000.
    void SetLength(int32_t samples);
    // The trail's first sample: the last Length() are drawn.
    std::size_t First() const {
        const std::size_t size = Size();
        const auto length = static_cast<std::size_t>(m_length);
        return size > length ? size - length : 0;
    }

    // Curves count from 0; the stores' points are (time, X) and (time, Y).
    const PointStore& Xs(int curve) const { return m_x[curve]; }
    const PointStore& Ys(int curve) const { return m_y[curve]; }
    double X(int curve, std::size_t i) const { return m_x[curve][i].Y; }
    double Y(int curve, std::size_t i) const { return m_y[curve][i].Y; }

    // The lowest and highest X and Y of the trail over the curves whose bit is set
    // in `curves`, values that are no finite number left out. False (and `extent`
    // unchanged) while there is no such value on one of the axes.
    bool Extent(unsigned curves, ChartRange& extent) const;

    struct Nearest {
        int Curve = -1; // -1: none
        std::size_t Index = 0;
    };
    // The trail's point nearest to (x, y) on screen: distances are measured in
    // pixels, one pixel being `xPerPixel` and `yPerPixel` in values. Among equally
    // near points the newest wins, as it is drawn on top.
    Nearest NearestTo(unsigned curves, double x, double y, double xPerPixel,
                      double yPerPixel) const;

    std::size_t MemoryBytes() const;

private:
    std::array<PointStore, kMaxCurves> m_x;
    std::array<PointStore, kMaxCurves> m_y;
    int32_t m_length = kDefaultLength;
};

// The range an automatic axis shows for the values from `low` to `high`: widened
// outwards to round ticks (1, 2 or 5 times a power of ten, about `divisions` of
// them), so it moves only when the values leave it or shrink to a tick's worth.
// Equal ends are widened around their value.
void RoundOutward(double& low, double& high, int divisions);

} // namespace gaugix
