/*
 * Changes the range an XY chart shows by zooming, framing and panning. Each action works on a
 * copy, then stores it and marks the chart as zoomed, even when the input was unusable and the
 * range stayed as it was. The span limits for zooming come from the chart's own range, not from
 * the one on view, so repeated steps cannot drift past them.
 */
#include "xy/xy_zoom.h"

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
void scaleSpanAround(double& low, double& high, double factor, double around, double ownSpan) {
    const double span = high - low;
    const double minSpan = std::abs(ownSpan) * XYZoom::kMinSpanShare;
    const double maxSpan = std::abs(ownSpan) * XYZoom::kMaxSpanMultiple;
    const double scaled = std::clamp(span * factor, minSpan, maxSpan);
    if (!std::isfinite(scaled) || !std::isfinite(around) || !(span > 0) || !(scaled > 0))
        return;
    // The point keeps its place on the axis: halving 0 to 10 around 2 gives 1 to 6, within the
    // limits. A point outside the range becomes its nearer end.
    const double share = std::clamp((around - low) / span, 0.0, 1.0);
    low = around - share * scaled;
    high = low + scaled;
}

void widenToMinimum(double& low, double& high, double ownSpan) {
    const double minSpan = std::abs(ownSpan) * XYZoom::kMinSpanShare;
    if (high - low >= minSpan)
        return;
    // Widening goes evenly to both sides, so a frame without width stays centred.
    const double middle = (low + high) / 2;
    low = middle - minSpan / 2;
    high = middle + minSpan / 2;
}
} // namespace

void XYZoom::ZoomX(const ChartRange& own, double factor, double around) {
    ChartRange range = Shown(own);
    scaleSpanAround(range.XMin, range.XMax, factor, around, own.XMax - own.XMin);
    m_range = range;
    m_zoomed = true;
}

void XYZoom::ZoomY(const ChartRange& own, double factor, double around) {
    ChartRange range = Shown(own);
    scaleSpanAround(range.YMin, range.YMax, factor, around, own.YMax - own.YMin);
    m_range = range;
    m_zoomed = true;
}

void XYZoom::ZoomTo(const ChartRange& own, const ChartRange& range) {
    ChartRange zoomed{std::min(range.XMin, range.XMax), std::max(range.XMin, range.XMax),
                      std::min(range.YMin, range.YMax), std::max(range.YMin, range.YMax)};
    widenToMinimum(zoomed.XMin, zoomed.XMax, own.XMax - own.XMin);
    widenToMinimum(zoomed.YMin, zoomed.YMax, own.YMax - own.YMin);
    // One NaN or infinite end makes the whole sum not finite.
    if (!std::isfinite(zoomed.XMin + zoomed.XMax + zoomed.YMin + zoomed.YMax))
        zoomed = Shown(own);
    m_range = zoomed;
    m_zoomed = true;
}

void XYZoom::Pan(const ChartRange& own, double dx, double dy) {
    ChartRange range = Shown(own);
    // Both ends move or neither does, which keeps the span; an unusable dx still lets dy through.
    if (std::isfinite(dx) && std::isfinite(range.XMin + dx) && std::isfinite(range.XMax + dx)) {
        range.XMin += dx;
        range.XMax += dx;
    }
    if (std::isfinite(dy) && std::isfinite(range.YMin + dy) && std::isfinite(range.YMax + dy)) {
        range.YMin += dy;
        range.YMax += dy;
    }
    m_range = range;
    m_zoomed = true;
}

} // namespace gaugix
