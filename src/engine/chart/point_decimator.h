// The points a chart needs to draw one stretch of time at a given width. While the
// stretch holds fewer than two points per pixel column, these are its points (and
// one on each side, so the line runs out to both edges). Beyond that each column
// gets only its first, lowest, highest and last point (with halves, the lowest and
// highest of each half), in time order: the line still reaches every extreme and
// joins the columns where the full line would, and every point handed over is a
// recorded one, so the dots stay on real samples.
// The extremes come from the store's block summaries, so the cost follows the
// width, not the number of points in the stretch. Each column also starts from
// what the last call found for the same stretch of time: a window that only fills
// (the live chart) or moves a little (scrolling) reads just the points that came
// into its columns, which lie beside those the last call read.
#pragma once

#include "chart/point_store.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gaugix {

class PointDecimator {
public:
    // The points for [t0, t1] drawn `columns` pixels wide (at least one). The result
    // lives until the next call; after the first call at a width nothing is allocated.
    const std::vector<ChartPoint>& Points(const PointStore& points, double t0, double t1,
                                          int columns);
    // The same with the columns laid out apart from the window: `Count` columns
    // evenly from `Start` to `End` (around t0..t1), as a plot whose pixels do not
    // begin at t0 has them. Which points are shown, and whether they are thinned,
    // still follows t0..t1. With `Halves` each column keeps its first and last
    // point and the lowest and highest of each of its halves (up to six): a
    // point's dot, two pixels wide, reaches into the next column on its half's
    // side, so a half's extremes decide how far the dots reach there.
    struct Columns {
        double Start = 0.0;
        double End = 0.0;
        int Count = 1;
        bool Halves = false;
    };
    const std::vector<ChartPoint>& Points(const PointStore& points, double t0, double t1,
                                          const Columns& layout);
    // Whether the last call thinned its stretch (two or more points per column).
    bool Thinned() const { return m_thinned; }

private:
    // A column's points [First, End) and where its extremes lie.
    struct Column {
        std::size_t First = 0;
        std::size_t End = 0;
        std::size_t MinAt = 0;
        std::size_t MaxAt = 0;
        ChartPoint Min;
        ChartPoint Max;
    };
    // The last call's column that held this time, if any.
    const Column* earlier(double t) const;
    Column column(const PointStore& points, std::size_t first, std::size_t end,
                  const Column* earlier) const;
    // A column's first, lowest, highest and last point, in time order; with two
    // halves, both halves' lowest and highest.
    void add(const PointStore& points, const Column& column);
    void add(const PointStore& points, const Column& left, const Column& right);
    void put(std::size_t at, const ChartPoint& point);
    void putExtremes(const Column& column);
    void putAt(const PointStore& points, std::size_t at, const Column& column);

    std::vector<ChartPoint> m_points;
    bool m_thinned = false;
    // The last thinned call's columns, for the next.
    std::vector<Column> m_columns;
    std::vector<Column> m_previous;
    uint64_t m_store = 0;
    double m_t0 = 0.0;
    double m_columnTime = 0.0;
    double m_columnsPerTime = 0.0;
    std::size_t m_end = 0;    // the end of the points in view at the last call
    std::size_t m_lastAt = 0; // the index of the point put last
};

} // namespace gaugix
