// The points a chart needs to draw one stretch of time at a given width. While the
// stretch holds fewer than two points per pixel column, these are its points (and
// one on each side, so the line runs out to both edges). Beyond that each column
// gets only its first, lowest, highest and last point, in time order: the line
// still reaches every extreme and joins the columns where the full line would, and
// every point handed over is a recorded one, so the dots stay on real samples.
// The extremes come from the store's block summaries, so the cost follows the
// width, not the number of points in the stretch.
#pragma once

#include "chart/point_store.h"

#include <cstddef>
#include <vector>

namespace gaugix {

class PointDecimator {
public:
    // The points for [t0, t1] drawn `columns` pixels wide (at least one). The result
    // lives until the next call; after the first call at a width nothing is allocated.
    const std::vector<ChartPoint>& Points(const PointStore& points, double t0, double t1,
                                          int columns);
    // Whether the last call thinned its stretch (two or more points per column).
    bool Thinned() const { return m_thinned; }

private:
    static std::size_t lowerBoundNear(const PointStore& points, double x, std::size_t from,
                                      std::size_t to, std::size_t guess);
    void addColumn(const PointStore& points, std::size_t first, std::size_t last);

    std::vector<ChartPoint> m_points;
    bool m_thinned = false;
};

} // namespace gaugix
