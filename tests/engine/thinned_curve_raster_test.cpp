// The thinned curve's pixels against a brute-force drawing: every segment walked in
// tiny steps, every dot set pixel by pixel.
#include "chart/thinned_curve_raster.h"

#include "chart/point_decimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gaugix {
namespace {

constexpr uint32_t kColor = 0xFF1C46F0;
constexpr uint32_t kGuard = 0x12345678;

// A buffer with guard pixels around the drawn area, which must stay untouched.
struct Canvas {
    Canvas(int width, int height)
        : width(width), height(height), bits(stride() * (height + 2), kGuard) {}
    int stride() const { return width + 3; }
    ThinnedCurveRaster::Pixels pixels() {
        for (int y = 0; y < height; ++y)
            std::fill_n(&bits[(y + 1) * stride() + 1], width, 0u);
        return {&bits[stride() + 1], width, height, stride()};
    }
    uint32_t at(int x, int y) const { return bits[(y + 1) * stride() + 1 + x]; }
    int guardsTouched() const {
        int touched = 0;
        for (int y = 0; y < height + 2; ++y)
            for (int x = 0; x < stride(); ++x) {
                const bool inside = y >= 1 && y <= height && x >= 1 && x <= width;
                touched += !inside && bits[y * stride() + x] != kGuard;
            }
        return touched;
    }
    int width;
    int height;
    std::vector<uint32_t> bits;
};

// Each column's highest and lowest set pixel (INT_MAX and INT_MIN where none).
struct Outline {
    std::vector<int> top;
    std::vector<int> bottom;
    bool operator==(const Outline&) const = default;
};

// What the drawing should be: the line walked in steps of 1/64 pixel (half a pixel
// down, as Qt draws lines), each column filled from its highest to its lowest pixel,
// and the dots' pixels.
struct Expected {
    Outline line;
    std::vector<bool> dot; // per pixel, row by row
};
Expected bruteForce(const std::vector<ChartPoint>& points, const ThinnedCurveRaster::Mapping& m,
                    int width, int height) {
    Outline outline{std::vector<int>(width, INT_MAX), std::vector<int>(width, INT_MIN)};
    std::vector<bool> dot(width * height, false);
    const auto set = [&](double x, double y) {
        if (!(x >= 0 && x < width && y >= 0 && y < height))
            return;
        const int column = static_cast<int>(std::floor(x));
        const int row = static_cast<int>(std::floor(y));
        outline.top[column] = std::min(outline.top[column], row);
        outline.bottom[column] = std::max(outline.bottom[column], row);
    };
    const auto px = [&](const ChartPoint& p) {
        return m.Left + (p.X - m.XMin) * m.Width / (m.XMax - m.XMin);
    };
    const auto py = [&](const ChartPoint& p) {
        return m.Top + m.Height - (p.Y - m.YMin) * m.Height / (m.YMax - m.YMin);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        double x = px(points[i]);
        double y = py(points[i]);
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        const double left = std::floor(x - 0.5);
        const double top = std::floor(y - 0.5);
        for (int d = 0; d < 4; ++d) {
            const double dx = left + d % 2;
            const double dy = top + d / 2;
            if (dx >= 0 && dx < width && dy >= 0 && dy < height)
                dot[static_cast<int>(dy) * width + static_cast<int>(dx)] = true;
        }
        if (i + 1 == points.size() || !std::isfinite(px(points[i + 1])) ||
            !std::isfinite(py(points[i + 1])))
            continue;
        // Lines as Qt draws them: a steep line in the column its x lies in, in the
        // rows whose centre it passes.
        const double x1 = px(points[i + 1]);
        const double y1 = py(points[i + 1]) + 0.5;
        y += 0.5;
        const double length = std::hypot(x1 - x, y1 - y);
        const int steps = static_cast<int>(std::min(64 * length, 4e6)) + 1;
        for (int s = 0; s <= steps; ++s)
            set(x + (x1 - x) * s / steps, y + (y1 - y) * s / steps);
        // Steps can jump a corner where the line crosses into the next column or row,
        // and over the whole drawing when the line comes from far away: just before
        // and after each crossing as well.
        const auto crossings = [&](double from, double to, auto point) {
            for (double cross = std::ceil(std::max(std::min(from, to), -1.0));
                 cross < std::min(std::max(from, to), 1000.0); ++cross)
                for (const double at : {cross - 1e-9, cross}) {
                    const double share = (at - from) / (to - from);
                    point(share);
                }
        };
        const auto along = [&](double share) { set(x + (x1 - x) * share, y + (y1 - y) * share); };
        crossings(x, x1, along);
        crossings(y, y1, along);
    }
    return {outline, dot};
}

// Decimated-looking curves: a few points per column with steep runs between them.
std::vector<ChartPoint> busyCurve(int count, double t0, double t1, uint32_t start) {
    std::vector<ChartPoint> points;
    uint32_t state = start;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const double t = t0 + (t1 - t0) * i / (count - 1);
        points.push_back({t, static_cast<double>((state >> 8) % 10007) / 1000.0});
    }
    return points;
}

TEST(ThinnedCurveRasterTest, EachColumnRunsBetweenTheHighestAndLowestPixelTheLineAndDotsReach) {
    const double nan = std::nan("");
    const struct {
        const char* what;
        std::vector<ChartPoint> points;
        ThinnedCurveRaster::Mapping mapping;
        int width;
        int height;
    } cases[] = {
        {"four points a column",
         busyCurve(4 * 120, 0, 20, 3),
         {0.4, 0.7, 119.2, 79.5, 0, 20, 0, 10},
         120,
         80},
        {"lines between columns",
         busyCurve(60, -1, 21, 5),
         {0.5, 0.5, 119, 79, 0, 20, 0, 10},
         120,
         80},
        {"far outside both ways",
         {{-50, 5}, {1, 1e12}, {2, -1e12}, {3, 5}, {10, 12}, {15, -3}, {90, 4}},
         {0, 0, 64, 48, 0, 20, 0, 10},
         64,
         48},
        {"values that are no number",
         {{1, 2}, {2, nan}, {3, 8}, {4, 3}, {5, 9}, {nan, 1}, {7, 2}},
         {0.2, 0.3, 39, 29, 0, 8, 0, 10},
         40,
         30},
        {"one point", {{5, 5}}, {0, 0, 40, 30, 0, 10, 0, 10}, 40, 30},
    };
    ThinnedCurveRaster raster;
    for (const auto& c : cases) {
        Canvas canvas(c.width, c.height);
        raster.Draw(c.points, c.mapping, kColor, canvas.pixels());
        EXPECT_EQ(canvas.guardsTouched(), 0) << c.what;
        const Expected expected = bruteForce(c.points, c.mapping, c.width, c.height);
        // Each column filled between the highest and the lowest pixel its line
        // reaches, the dots on top, and nothing else.
        int drawnPixels = 0;
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < c.height; ++y) {
                const bool line = y >= expected.line.top[x] && y <= expected.line.bottom[x];
                ASSERT_EQ(canvas.at(x, y) == kColor, line || expected.dot[y * c.width + x])
                    << c.what << " at " << x << "," << y;
                drawnPixels += canvas.at(x, y) == kColor;
            }
        EXPECT_GT(drawnPixels, 3) << c.what;
    }
}

// Curves drawn together end as they would one after another, each over the ones
// before, whatever the later ones cover: bands on one another, runs beside one
// another, a curve over part of the width only, and a single point.
TEST(ThinnedCurveRasterTest, CurvesDrawnTogetherEndAsDrawnOneAfterAnother) {
    const ThinnedCurveRaster::Mapping mapping{0.4, 0.7, 119.2, 79.5, 0, 20, 0, 10};
    std::vector<ChartPoint> low = busyCurve(4 * 120, 0, 20, 9);
    for (ChartPoint& point : low)
        point.Y = point.Y / 4; // a band in the lower quarter, beside the others
    std::vector<ChartPoint> flat;
    for (int i = 0; i <= 40; ++i)
        flat.push_back({i * 0.5, 5 + (i % 3) * 0.05}); // a thin line across the bands
    const std::vector<std::vector<ChartPoint>> curves = {
        busyCurve(4 * 120, 0, 20, 3), low,         busyCurve(4 * 120, 0, 20, 5), flat,
        busyCurve(4 * 40, 6, 12, 7),  {{10, 2.5}}, busyCurve(4 * 120, 0, 20, 11)};
    const uint32_t colors[] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004,
                               0xFF000005, 0xFF000006, 0xFF000007};

    ThinnedCurveRaster raster;
    Canvas oneByOne(120, 80);
    const ThinnedCurveRaster::Pixels pixels = oneByOne.pixels();
    for (std::size_t k = 0; k < curves.size(); ++k)
        raster.Draw(curves[k], mapping, colors[k], pixels);
    Canvas together(120, 80);
    std::vector<ThinnedCurveRaster::Curve> all;
    for (std::size_t k = 0; k < curves.size(); ++k)
        all.push_back({&curves[k], colors[k]});
    raster.Draw(all, mapping, together.pixels());

    EXPECT_EQ(together.guardsTouched(), 0);
    EXPECT_EQ(together.bits, oneByOne.bits);
    // Each curve still shows somewhere.
    for (const uint32_t color : colors)
        EXPECT_NE(std::count(together.bits.begin(), together.bits.end(), color), 0) << color;
}

// The outline of what the raster drew: each column's highest and lowest pixel of
// the colour.
Outline drawnOutline(const Canvas& canvas) {
    Outline outline{std::vector<int>(canvas.width, INT_MAX),
                    std::vector<int>(canvas.width, INT_MIN)};
    for (int x = 0; x < canvas.width; ++x)
        for (int y = 0; y < canvas.height; ++y)
            if (canvas.at(x, y) == kColor) {
                outline.top[x] = std::min(outline.top[x], y);
                outline.bottom[x] = std::max(outline.bottom[x], y);
            }
    return outline;
}

// Thinned for the plot's pixel columns (with their halves, where the dots reach
// the neighbours), a curve draws exactly the outline every point of it draws,
// wherever the plot starts inside a pixel and however wide it is.
TEST(ThinnedCurveRasterTest, ThinnedPointsDrawEveryPointsOutlineForAnyPlotPlacement) {
    PointStore noise;
    PointStore wave; // a few points a column, a spike now and then (inside the plot)
    uint32_t state = 5;
    for (int i = 0; i <= 15000; ++i) {
        state = state * 1664525u + 1013904223u;
        noise.Append({i * 0.002, 1 + static_cast<double>((state >> 8) % 8001) / 1000.0});
    }
    for (int i = 0; i <= 1000; ++i)
        wave.Append({i * 0.03, 5 + 3 * std::sin(i * 0.05) + (i % 97 == 0 ? 1.5 : 0)});
    const double t0 = 1.3;
    const double t1 = 29.1;
    ThinnedCurveRaster raster;
    for (const PointStore* store : {&noise, &wave}) {
        for (const double width : {117.0, 250.5, 333.25}) {
            for (const double left : {0.0, 0.2, 0.5, 0.75, 0.9}) {
                SCOPED_TRACE(testing::Message() << width << " wide from " << left);
                const ThinnedCurveRaster::Mapping mapping{left, 0.3, width, 200, t0, t1, 0, 10};
                const int columns = static_cast<int>(std::ceil(left + width));
                const double perPixel = (t1 - t0) / width;
                const double start = t0 - left * perPixel;
                PointDecimator fresh;
                const std::vector<ChartPoint>& kept = fresh.Points(
                    *store, t0, t1, {start, start + columns * perPixel, columns, true});
                ASSERT_TRUE(fresh.Thinned());
                EXPECT_LE(kept.size(), 6u * columns + 2);
                Canvas thinned(columns, 201);
                raster.Draw(kept, mapping, kColor, thinned.pixels());

                const PointStore::Range range = store->Visible(t0, t1);
                std::vector<ChartPoint> all;
                for (std::size_t i = range.First; i < range.Last; ++i)
                    all.push_back((*store)[i]);
                Canvas everyPoint(columns, 201);
                raster.Draw(all, mapping, kColor, everyPoint.pixels());
                const Outline have = drawnOutline(thinned);
                const Outline want = drawnOutline(everyPoint);
                int differing = 0;
                for (int x = 0; x < columns; ++x)
                    if (have.top[x] != want.top[x] || have.bottom[x] != want.bottom[x]) {
                        ADD_FAILURE()
                            << "column " << x << ": " << have.top[x] << ".." << have.bottom[x]
                            << " instead of " << want.top[x] << ".." << want.bottom[x];
                        if (++differing == 3)
                            break;
                    }
            }
        }
    }
}

} // namespace
} // namespace gaugix
