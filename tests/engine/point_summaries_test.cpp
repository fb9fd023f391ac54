// A curve's block summaries and the points a chart column gets from them, checked
// against plain walks over every point.
#include "chart/point_decimator.h"
#include "chart/point_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace gaugix {
namespace {

constexpr std::size_t kLevel1 = 64;
constexpr std::size_t kLevel2 = 64 * 64;
constexpr std::size_t kLevel3 = 64 * 64 * 64;

// Values with many repeats (so ties matter) and no order, one every 10 ms.
PointStore storeOf(std::size_t size, uint32_t first = 1) {
    PointStore store;
    uint32_t state = first;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        store.Append({static_cast<double>(i) * 0.01, static_cast<double>((state >> 8) % 1000)});
    }
    return store;
}

// The first lowest and the first highest of points[first, last), numbers before
// values that are none.
PointSummaries::Extremes walk(const PointStore& store, std::size_t first, std::size_t last) {
    PointSummaries::Extremes found{first, first};
    for (std::size_t i = first; i < last; ++i) {
        const double y = store[i].Y;
        if (std::isnan(y))
            continue;
        if (std::isnan(store[found.Min].Y) || y < store[found.Min].Y)
            found.Min = i;
        if (std::isnan(store[found.Max].Y) || y > store[found.Max].Y)
            found.Max = i;
    }
    return found;
}

TEST(PointSummariesTest, ExtremesOfAnyStretchAreThoseOfEveryPoint) {
    const std::size_t size = 2 * kLevel3 + 3 * kLevel2 + 5 * kLevel1 + 7;
    const PointStore store = storeOf(size);
    const struct {
        std::size_t first;
        std::size_t last;
    } cases[] = {
        {0, 1},
        {0, kLevel1},
        {0, kLevel1 + 1},
        {kLevel1 - 1, kLevel1 + 1},
        {kLevel1, 2 * kLevel1},
        {1, kLevel2 - 1},
        {kLevel2 - 1, kLevel2 + 1},
        {kLevel2 - 3, 3 * kLevel2 + 5},
        {0, kLevel3},
        {kLevel3 - 65, kLevel3 + 65},
        {17, 2 * kLevel3 + 17},
        {kLevel3, 2 * kLevel3},
        {0, size},
        {size - 1, size},
        {size - 10, size}, // inside blocks still filling
        {2 * kLevel3, size},
        {2 * kLevel3 + 3 * kLevel2 + 5 * kLevel1, size},
    };
    for (const auto& c : cases) {
        const PointSummaries::Extremes expected = walk(store, c.first, c.last);
        const PointSummaries::Extremes found = store.Extremes(c.first, c.last);
        EXPECT_EQ(found.Min, expected.Min) << c.first << ".." << c.last;
        EXPECT_EQ(found.Max, expected.Max) << c.first << ".." << c.last;
    }
    // And stretches chosen at random.
    uint32_t state = 7;
    for (int i = 0; i < 40; ++i) {
        state = state * 1664525u + 1013904223u;
        const std::size_t first = state % size;
        state = state * 1664525u + 1013904223u;
        const std::size_t last = first + 1 + state % (size - first);
        const PointSummaries::Extremes expected = walk(store, first, last);
        const PointSummaries::Extremes found = store.Extremes(first, last);
        ASSERT_EQ(found.Min, expected.Min) << first << ".." << last;
        ASSERT_EQ(found.Max, expected.Max) << first << ".." << last;
    }
}

// Values that are no number (an expression dividing by zero) never hide the
// numbers beside them, inside a block or across blocks.
TEST(PointSummariesTest, ValuesThatAreNoNumberCountOnlyWhenNothingElseIs) {
    const double nan = std::nan("");
    PointStore store;
    for (std::size_t i = 0; i < 3 * kLevel2; ++i) {
        double y = static_cast<double>(i % 50);
        if (i < kLevel1 + 3 || i % 7 == 0)
            y = nan;
        store.Append({static_cast<double>(i), y});
    }
    for (const auto& [first, last] : std::vector<std::pair<std::size_t, std::size_t>>{
             {0, kLevel1}, {0, kLevel1 + 4}, {0, 3 * kLevel2}, {5, kLevel2 + 9}, {0, 1}}) {
        const PointSummaries::Extremes expected = walk(store, first, last);
        const PointSummaries::Extremes found = store.Extremes(first, last);
        EXPECT_EQ(found.Min, expected.Min) << first << ".." << last;
        EXPECT_EQ(found.Max, expected.Max) << first << ".." << last;
    }
    EXPECT_EQ(store.Extremes(0, kLevel1).Min, 0u); // all of them no number
}

TEST(PointSummariesTest, BuiltAsPointsArriveAndGoneWithThem) {
    PointStore store;
    for (std::size_t i = 0; i < kLevel2 + 10; ++i) {
        store.Append({static_cast<double>(i), i == 70 ? -1.0 : static_cast<double>(i % 100)});
        if (i == 70) {
            EXPECT_EQ(store.Extremes(0, store.Size()).Min, 70u);
            EXPECT_EQ(store.Extremes(0, store.Size()).Max, 69u);
        }
    }
    EXPECT_EQ(store.Extremes(0, store.Size()).Min, 70u);
    EXPECT_EQ(store.Extremes(0, store.Size()).Max, 99u);
    EXPECT_EQ(store.Extremes(71, store.Size()).Min, 100u);
    store.Clear();
    EXPECT_EQ(store.SummaryBytes(), 0u);
    store.Append({0, 5});
    EXPECT_EQ(store.Extremes(0, 1).Min, 0u);
}

// What a chart column gets, found by walking every point: the points of each column
// (by the same time boundaries), reduced to first, lowest, highest and last.
std::vector<std::size_t> decimatedByWalking(const PointStore& store, double t0, double t1,
                                            int columns) {
    std::vector<std::size_t> indices;
    const PointStore::Range range = store.Visible(t0, t1);
    for (std::size_t i = range.First; i < range.Last; ++i)
        if (store[i].X < t0 || store[i].X > t1)
            indices.push_back(i); // the side points
    std::vector<std::vector<std::size_t>> perColumn(columns);
    for (std::size_t i = range.First; i < range.Last; ++i) {
        if (store[i].X < t0 || store[i].X > t1)
            continue;
        int column = 0;
        while (column + 1 < columns &&
               store[i].X >= t0 + (t1 - t0) * (column + 1) / static_cast<double>(columns))
            ++column;
        perColumn[column].push_back(i);
    }
    for (const std::vector<std::size_t>& column : perColumn) {
        if (column.empty())
            continue;
        const PointSummaries::Extremes extremes = walk(store, column.front(), column.back() + 1);
        for (std::size_t i : {column.front(), extremes.Min, extremes.Max, column.back()})
            indices.push_back(i);
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

TEST(PointDecimatorTest, ColumnsGetFirstLowestHighestAndLastInTimeOrder) {
    const PointStore store = storeOf(3 * kLevel2 + 11); // 0 .. 122.99 s
    PointDecimator decimator;
    const struct {
        double t0;
        double t1;
        int columns;
    } cases[] = {
        {0, 20, 280},       // 2001 points on 280 columns
        {0, 122.9, 1},      // everything in one column
        {10.005, 40.7, 97}, // edges between points
        {-5, 60, 300},      // starting before the first point
        {100, 200, 50},     // running past the last point
        {41, 41.5, 10},     // 51 points: two columns would need 20
        {0, 122.99, 600},   // the whole recording
    };
    for (const auto& c : cases) {
        std::vector<double> expected;
        for (std::size_t i : decimatedByWalking(store, c.t0, c.t1, c.columns))
            expected.push_back(store[i].X);
        std::vector<double> found;
        for (const ChartPoint& point : decimator.Points(store, c.t0, c.t1, c.columns))
            found.push_back(point.X);
        EXPECT_EQ(found, expected) << c.t0 << ".." << c.t1 << " on " << c.columns;
        EXPECT_LE(found.size(), 4u * c.columns + 2);
        EXPECT_TRUE(decimator.Thinned());
    }
}

// One decimator follows a curve through what a chart does to it: a window that
// fills, one moving along with the data by less than a column, one dragged to and
// fro by whole and part columns, zooms, a new width, values that are no number
// coming in, a store cleared and filled anew, and another store. Whatever it kept
// from earlier calls, each answer is the one found by walking every point.
TEST(PointDecimatorTest, WhatEarlierCallsFoundNeverShowsWhatChanged) {
    PointStore store;
    PointDecimator decimator;
    uint32_t state = 3;
    const auto append = [&](PointStore& to, std::size_t count, double offset) {
        for (std::size_t i = 0; i < count; ++i) {
            state = state * 1664525u + 1013904223u;
            const double x = static_cast<double>(to.Size()) * 0.01;
            double y = offset + static_cast<double>((state >> 8) % 100); // many ties
            if ((state >> 4) % 97 == 0)
                y = std::nan("");
            to.Append({x, y});
        }
    };
    const auto check = [&](const PointStore& from, double t0, double t1, int columns,
                           const char* step) {
        std::vector<double> expected;
        for (std::size_t i : decimatedByWalking(from, t0, t1, columns))
            expected.push_back(from[i].X);
        std::vector<double> found;
        for (const ChartPoint& point : decimator.Points(from, t0, t1, columns))
            found.push_back(point.X);
        ASSERT_TRUE(decimator.Thinned()) << step;
        ASSERT_EQ(found, expected) << step << ": " << t0 << ".." << t1 << " on " << columns;
    };
    append(store, 3000, 0);
    for (int i = 0; i < 400; ++i) // columns with nothing but values that are no number
        store.Append({static_cast<double>(store.Size()) * 0.01, std::nan("")});
    for (int tick = 0; tick < 40; ++tick) { // a fixed window filling, 0.4 s a tick
        append(store, 40, 0);
        check(store, 0, 60, 200, "filling");
    }
    for (int tick = 0; tick < 30; ++tick) { // moving along, a third of a column a tick
        append(store, 7, 0);
        const double end = static_cast<double>(store.Size()) * 0.01;
        check(store, end - 45.3, end, 200, "moving along");
    }
    for (double shift : {-3.0, 7.5, -20.0, 0.01, -0.02, 12.0, 0.2265}) // dragged
        check(store, 20 + shift, 65 + shift, 200, "dragged");
    check(store, 10, 90, 200, "zoomed out");
    check(store, 30, 50, 150, "zoomed in");
    check(store, 5, 25, 150, "jumped back");
    check(store, 5, 25, 90, "narrowed");
    store.Clear(); // a reset, then other values at the same times
    append(store, 8000, 500);
    check(store, 5, 25, 90, "after a reset");
    PointStore other; // another curve at the same times
    append(other, 8500, -500);
    append(store, 500, 0);
    check(other, 60, 84, 90, "another store");
    check(store, 60, 84, 90, "the first store again");
}

// Fewer points than two per column: exactly the points a chart showed before.
TEST(PointDecimatorTest, FewPointsAreHandedOverUnchanged) {
    const PointStore store = storeOf(5000);
    PointDecimator decimator;
    const struct {
        double t0;
        double t1;
        int columns;
    } cases[] = {{0, 20, 1001}, {3.333, 7.1, 300}, {45, 60, 600}, {-1, 0, 1}, {80, 90, 10}};
    for (const auto& c : cases) {
        const PointStore::Range range = store.Visible(c.t0, c.t1);
        const std::vector<ChartPoint>& points = decimator.Points(store, c.t0, c.t1, c.columns);
        ASSERT_EQ(points.size(), range.Last - range.First) << c.t0;
        EXPECT_FALSE(decimator.Thinned());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].X, store[range.First + i].X);
            EXPECT_EQ(points[i].Y, store[range.First + i].Y);
        }
    }
    EXPECT_TRUE(decimator.Points(PointStore{}, 0, 20, 100).empty());
}

} // namespace
} // namespace gaugix
