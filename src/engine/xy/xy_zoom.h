// A user's zoom of an XY chart: while zoomed the chart shows this range instead of
// its own (the fixed or the automatic one); new points go on being drawn into it.
// The gestures are the time charts': the wheel scales X, with Ctrl Y, around the
// pointer; a rectangle zooms into it; a right drag pans; a double-click returns.
#pragma once

#include "chart/chart_zoom.h"

namespace gaugix {

class XYZoom {
public:
    // Spans stay between these shares and multiples of the chart's own range, so
    // the scale numbers can still tell their ticks apart and nothing overflows.
    static constexpr double kMinSpanShare = 1e-6;
    static constexpr double kMaxSpanMultiple = 1e6;

    bool IsZoomed() const { return m_zoomed; }
    // What the chart shows: the zoomed range, else `own`.
    ChartRange Shown(const ChartRange& own) const { return m_zoomed ? m_range : own; }

    // Every gesture starts from what is shown and leaves the chart zoomed. A factor
    // below 1 zooms in; `around` keeps its place on screen.
    void ZoomX(const ChartRange& own, double factor, double around);
    void ZoomY(const ChartRange& own, double factor, double around);
    // Ends in any order; too small a rectangle is widened around its middle.
    void ZoomTo(const ChartRange& own, const ChartRange& range);
    void Pan(const ChartRange& own, double dx, double dy);
    void Return() { m_zoomed = false; }

private:
    bool m_zoomed = false;
    ChartRange m_range;
};

} // namespace gaugix
