// A user's zoom of a time chart: while the user looks at a part of the recording,
// the chart shows this range instead of the live window and holds still; the time
// axis's paging is only counted meanwhile (ChartAxes) and made up on return.
#pragma once

#include "chart/chart_axes.h"

namespace gaugix {

struct ChartRange {
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;

    bool operator==(const ChartRange&) const = default;
};

// The distance of round ticks (1, 2 or 5 times a power of ten) that splits `span`
// into about `divisions` parts and no more: a zoomed axis labels round numbers.
double RoundTickStep(double span, int divisions);

class ChartZoom {
public:
    // Spans never shrink below this share of the configured window or value range
    // (the axis labels could no longer tell their ticks apart) and the value span
    // never grows beyond its multiple.
    static constexpr double kMinSpanShare = 1e-4;
    static constexpr double kMaxValueSpanMultiple = 1e4;

    bool IsZoomed() const { return m_zoomed; }
    // What the chart shows: the zoomed range, else the axes' extent.
    ChartRange Shown(const ChartAxes& axes) const;
    // The time the recording covers since its last reset, at least the live window.
    static ChartRange Whole(const ChartAxes& axes, double elapsed);

    // Every gesture starts from what is shown and leaves the chart zoomed. A factor
    // below 1 zooms in; the coordinate given as `around` keeps its place on screen.
    // Zooming out stops at the whole recording.
    void ZoomTime(const ChartAxes& axes, double elapsed, double factor, double around);
    void ZoomValue(const ChartAxes& axes, double factor, double around);
    // Ends given in any order.
    void ZoomTo(const ChartAxes& axes, const ChartRange& range);
    void Pan(const ChartAxes& axes, double dx, double dy);
    // Back to the live window.
    void Return() { m_zoomed = false; }

private:
    bool m_zoomed = false;
    ChartRange m_range;
};

} // namespace gaugix
