#include "point_decimator.h"

#include <algorithm>
#include <array>

namespace gaugix {

const std::vector<ChartPoint>& PointDecimator::Points(const PointStore& points, double t0,
                                                      double t1, int columns) {
    m_points.clear();
    m_thinned = false;
    const PointStore::Range range = points.Visible(t0, t1);
    if (range.First == range.Last)
        return m_points;
    const std::size_t inside = points.LowerBound(t0, range.First, range.Last);
    const std::size_t end = points.UpperBound(t1);
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    m_points.reserve(4 * width + 2);
    if (end - inside < 2 * width) {
        for (std::size_t i = range.First; i < range.Last; ++i)
            m_points.push_back(points[i]);
        return m_points;
    }
    m_thinned = true;
    if (range.First < inside)
        m_points.push_back(points[range.First]);
    const std::size_t perColumn = (end - inside) / width;
    std::size_t first = inside;
    for (std::size_t column = 1; column <= width && first < end; ++column) {
        const double right =
            t0 + (t1 - t0) * static_cast<double>(column) / static_cast<double>(width);
        const std::size_t last =
            column == width ? end : lowerBoundNear(points, right, first, end, first + perColumn);
        if (last > first)
            addColumn(points, first, last);
        first = last;
    }
    if (end < range.Last)
        m_points.push_back(points[end]);
    return m_points;
}

// Samples come at a steady period, so the next column's edge lies about one
// column's worth of points on: search outwards from there instead of through the
// whole stretch, whose far ends are cold in the cache.
std::size_t PointDecimator::lowerBoundNear(const PointStore& points, double x, std::size_t from,
                                           std::size_t to, std::size_t guess) {
    guess = std::clamp(guess, from, to);
    std::size_t low = from; // every point before it lies left of x
    std::size_t high = to;  // it and every point after it lie at x or right of it
    std::size_t step = 1;
    if (guess < to && points[guess].X < x) {
        low = guess + 1;
        while (low < high) {
            const std::size_t probe = std::min(low + step, high) - 1;
            if (points[probe].X >= x) {
                high = probe;
                break;
            }
            low = probe + 1;
            step *= 2;
        }
    } else {
        high = guess;
        while (low < high) {
            const std::size_t probe = high - std::min(step, high - low);
            if (points[probe].X < x) {
                low = probe + 1;
                break;
            }
            high = probe;
            step *= 2;
        }
    }
    return points.LowerBound(x, low, high);
}

void PointDecimator::addColumn(const PointStore& points, std::size_t first, std::size_t last) {
    const PointSummaries::Extremes extremes = points.Extremes(first, last);
    std::array<std::size_t, 4> indices{first, extremes.Min, extremes.Max, last - 1};
    std::sort(indices.begin(), indices.end());
    const auto unique = std::unique(indices.begin(), indices.end());
    for (auto it = indices.begin(); it != unique; ++it)
        m_points.push_back(points[*it]);
}

} // namespace gaugix
