/*
 * Computes the range a zoomed chart shows and the round step between its ticks. Each gesture
 * copies what Shown returns, changes the copy, stores it and sets the zoomed flag, so gestures
 * build on one another until the zoom is ended. Input that is not finite leaves the affected ends
 * as they were shown, yet the chart still counts as zoomed.
 */
#include "chart_zoom.h"

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
// The span [low, high] scaled by factor so that `around` keeps its share of it.
void scaleAround(double& low, double& high, double factor, double around, double minSpan,
                 double maxSpan) {
    const double span = high - low;
    const double scaled = std::clamp(span * factor, minSpan, maxSpan);
    // Both ends stay as they are here; the division below needs a positive span.
    if (!std::isfinite(scaled) || !std::isfinite(around) || span <= 0)
        return;
    // For 0..10 with factor 0.5 around 2.5 the share is 0.25 and the new span 5, giving
    // 1.25..6.25. A point outside the range counts as lying on the nearer edge.
    const double share = std::clamp((around - low) / span, 0.0, 1.0);
    low = around - share * scaled;
    high = low + scaled;
}

double minTimeSpan(const ChartAxes& axes) {
    // A window of 60 s gives 0.006 s; the absolute value keeps the lower bound from going
    // negative.
    return std::abs(axes.TimeWindow()) * ChartZoom::kMinSpanShare;
}

double minValueSpan(const ChartAxes& axes) {
    return std::abs(axes.ValueRange()) * ChartZoom::kMinSpanShare;
}
} // namespace

double RoundTickStep(double span, int divisions) {
    const double raw = std::abs(span) / std::max(divisions, 1);
    // The logarithm below needs a positive, finite number.
    if (!std::isfinite(raw) || raw <= 0)
        return 1.0;
    // A span of 12 in 5 divisions gives raw 2.4 and power 1, so the step is 5. A raw of 0.7
    // exceeds 0.5 and falls through to 1.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double multiple : {1.0, 2.0, 5.0})
        if (multiple * power >= raw * (1 - 1e-9))
            return multiple * power;
    return 10.0 * power;
}

ChartRange ChartZoom::Shown(const ChartAxes& axes) const {
    if (m_zoomed)
        return m_range;
    return {axes.XMin(), axes.XMax(), axes.YMin(), axes.YMax()};
}

ChartRange ChartZoom::Whole(const ChartAxes& axes, double elapsed) {
    // A live window of 20..30 with 28 s elapsed gives 0..30.
    return {std::min(axes.XMin(), 0.0), std::max(axes.XMax(), elapsed), axes.YMin(), axes.YMax()};
}

void ChartZoom::ZoomTime(const ChartAxes& axes, double elapsed, double factor, double around) {
    ChartRange range = Shown(axes);
    const ChartRange whole = Whole(axes, elapsed);
    const double wholeSpan = whole.XMax - whole.XMin;
    // Scaling alone would limit the span but not its place: 10..90 doubled around 10 in a
    // recording of 0..100 would become 10..110.
    if (factor > 1 && (range.XMax - range.XMin) * factor >= wholeSpan) {
        // Zoomed out as far as it goes: the whole recording.
        range.XMin = whole.XMin;
        range.XMax = whole.XMax;
    } else {
        scaleAround(range.XMin, range.XMax, factor, around, minTimeSpan(axes), wholeSpan);
    }
    m_range = range;
    m_zoomed = true;
}

void ChartZoom::ZoomValue(const ChartAxes& axes, double factor, double around) {
    ChartRange range = Shown(axes);
    scaleAround(range.YMin, range.YMax, factor, around, minValueSpan(axes),
                std::abs(axes.ValueRange()) * kMaxValueSpanMultiple);
    m_range = range;
    m_zoomed = true;
}

void ChartZoom::ZoomTo(const ChartAxes& axes, const ChartRange& range) {
    ChartRange zoomed{std::min(range.XMin, range.XMax), std::max(range.XMin, range.XMax),
                      std::min(range.YMin, range.YMax), std::max(range.YMin, range.YMax)};
    const ChartRange shown = Shown(axes);
    // Too small a rectangle is widened around its middle to the smallest span.
    auto widen = [](double& low, double& high, double minSpan) {
        if (high - low >= minSpan)
            return;
        const double middle = (low + high) / 2;
        low = middle - minSpan / 2;
        high = middle + minSpan / 2;
    };
    widen(zoomed.XMin, zoomed.XMax, minTimeSpan(axes));
    widen(zoomed.YMin, zoomed.YMax, minValueSpan(axes));
    // One end that is infinite or NaN makes the sum so too, hence a single test covers all four.
    if (!std::isfinite(zoomed.XMin + zoomed.XMax + zoomed.YMin + zoomed.YMax))
        zoomed = shown;
    m_range = zoomed;
    m_zoomed = true;
}

void ChartZoom::Pan(const ChartAxes& axes, double dx, double dy) {
    ChartRange range = Shown(axes);
    // Each direction is tested by itself, so a bad dx still lets dy through. The range is not held
    // inside the recording.
    if (std::isfinite(dx)) {
        range.XMin += dx;
        range.XMax += dx;
    }
    if (std::isfinite(dy)) {
        range.YMin += dy;
        range.YMax += dy;
    }
    m_range = range;
    m_zoomed = true;
}

} // namespace gaugix
