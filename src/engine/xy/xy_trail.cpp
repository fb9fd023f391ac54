/*
 * Reads and manages the recorded samples through one point store per curve and axis, where a
 * point's Y field holds the chart's X or Y value. Extent and NearestTo both look only at the
 * stretch from First() to Size(), so they follow the trail length and not the whole recording.
 * Extent gives the values' bare limits, and RoundOutward turns such limits into ends that lie on
 * ticks.
 */
#include "xy/xy_trail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gaugix {

namespace {
// The finite extremes of values [first, last) of one store into low/high.
bool widenBy(const PointStore& values, std::size_t first, std::size_t last, double& low,
             double& high) {
    if (first >= last)
        return false;
    const PointSummaries::Extremes at = values.Extremes(first, last);
    const double min = values[at.Min].Y;
    const double max = values[at.Max].Y;
    if (!std::isfinite(min) || !std::isfinite(max))
        return false;
    low = std::min(low, min);
    high = std::max(high, max);
    return true;
}
} // namespace

void XYTrail::Clear() {
    // Size() reads the first X store alone, so all stores must be emptied together to keep their
    // counts equal.
    for (int curve = 0; curve < kMaxCurves; ++curve) {
        m_x[curve].Clear();
        m_y[curve].Clear();
    }
}

void XYTrail::SetLength(int32_t samples) {
    m_length = std::clamp(samples, 1, kMaxLength);
}

bool XYTrail::Extent(unsigned curves, ChartRange& extent) const {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The inverted infinite limits give way to the first finite value on each axis.
    ChartRange found{kInf, -kInf, kInf, -kInf};
    bool anyX = false;
    bool anyY = false;
    const std::size_t first = First();
    const std::size_t last = Size();
    for (int curve = 0; curve < kMaxCurves; ++curve) {
        if ((curves & (1u << curve)) == 0)
            continue;
        // widenBy stands before the "or" so that it runs for every chosen curve; the other way
        // round, the first success would skip the rest.
        anyX = widenBy(m_x[curve], first, last, found.XMin, found.XMax) || anyX;
        anyY = widenBy(m_y[curve], first, last, found.YMin, found.YMax) || anyY;
    }
    if (!anyX || !anyY)
        return false;
    extent = found;
    return true;
}

XYTrail::Nearest XYTrail::NearestTo(unsigned curves, double x, double y, double xPerPixel,
                                    double yPerPixel) const {
    Nearest nearest;
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(xPerPixel > 0) || !(yPerPixel > 0))
        return nearest;
    const double sx = 1.0 / xPerPixel;
    const double sy = 1.0 / yPerPixel;
    double best = std::numeric_limits<double>::infinity();
    const std::size_t first = First();
    const std::size_t last = Size();
    for (int curve = 0; curve < kMaxCurves; ++curve) {
        if ((curves & (1u << curve)) == 0)
            continue;
        const PointStore& xs = m_x[curve];
        const PointStore& ys = m_y[curve];
        // A later curve lies on top, so it wins a tie as well.
        for (std::size_t i = first; i < last; ++i) {
            const double dx = (xs[i].Y - x) * sx;
            const double dy = (ys[i].Y - y) * sy;
            const double distance = dx * dx + dy * dy;
            // With "or equal", a later sample replaces an earlier one at the same distance.
            if (distance <= best) { // NaN never is
                best = distance;
                nearest = {curve, i};
            }
        }
    }
    return nearest;
}

std::size_t XYTrail::MemoryBytes() const {
    std::size_t bytes = sizeof(*this);
    for (int curve = 0; curve < kMaxCurves; ++curve)
        bytes += m_x[curve].MemoryBytes() + m_y[curve].MemoryBytes();
    return bytes;
}

void RoundOutward(double& low, double& high, int divisions) {
    if (!std::isfinite(low) || !std::isfinite(high))
        return;
    if (high < low)
        std::swap(low, high);
    // Equal ends have no span to take a step from: 50 becomes 45 to 55, and 0 becomes -1 to 1.
    if (high == low) {
        const double half = low != 0 ? std::abs(low) / 10 : 1.0;
        low -= half;
        high += half;
    }
    const double step = RoundTickStep(high - low, divisions);
    // With a step of 20, for example, 3 to 97 becomes 0 to 100.
    const double roundedLow = std::floor(low / step) * step;
    const double roundedHigh = std::ceil(high / step) * step;
    // If the rounding overflows or leaves no span, the unrounded ends stay.
    if (std::isfinite(roundedLow) && std::isfinite(roundedHigh) && roundedLow < roundedHigh) {
        low = roundedLow;
        high = roundedHigh;
    }
}

} // namespace gaugix
