// The analog gauge's drawing on a plain pixel grid: tick and needle columns, the
// rows each stroke covers, drawing order, pinning, and the widths from settings.
#include "display/gauge_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace gaugix {
namespace {

// A bitmap of characters: '.' background, 'N' needle, '#' tick.
class PixelGrid : public GaugeCanvas {
public:
    PixelGrid(int width, int height)
        : Width(width), Height(height), Rows(height, std::string(width, '.')) {}

    void FillBar(const GaugeBar& bar, GaugeStroke stroke) override {
        const char ink = stroke == GaugeStroke::Needle ? 'N' : '#';
        for (int y = std::max(bar.Top, 0); y < std::min(bar.Bottom, Height); ++y)
            for (int x = std::max(bar.Left, 0); x < std::min(bar.Left + bar.Width, Width); ++x)
                Rows[y][x] = ink;
    }

    std::set<int> Columns(int row, char ink) const {
        std::set<int> columns;
        for (int x = 0; x < Width; ++x)
            if (Rows[row][x] == ink)
                columns.insert(x);
        return columns;
    }

    int Width, Height;
    std::vector<std::string> Rows;
};

GaugeScale defaults(double value = 0.0) {
    GaugeScale scale;
    scale.MinScale = 0;
    scale.MaxScale = 100;
    scale.Value = value;
    scale.Spacing = 4;
    scale.Subspacing = 5;
    scale.Thickness = 3.0;
    scale.SubThickness = 2.0;
    return scale;
}

// Columns of strokes of the given width centred on each x (extra pixel left).
std::set<int> strokes(std::initializer_list<int> centres, int width) {
    std::set<int> columns;
    for (int x : centres)
        for (int c = x - width / 2; c < x - width / 2 + width; ++c)
            columns.insert(c);
    return columns;
}

std::set<int> unite(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The default analog display is 200 x 40 with a frame of 6: its gauge is 188 x 28.
constexpr int kW = 188;
constexpr int kH = 28;

TEST(GaugeGeometryTest, DefaultScaleHasItsTicksWhereTheyAlwaysStood) {
    const GaugeSpan span = GaugeSpanOf(kW);
    EXPECT_EQ(span.Left, 23);
    EXPECT_EQ(span.Right, 164);
    EXPECT_EQ(span.Length, 141);

    GaugeScale scale = defaults(0.0);
    scale.Value = 100.0; // needle out of the way, under the closing tick
    PixelGrid grid(kW, kH);
    PaintGauge(scale, kW, kH, grid);

    const std::set<int> main = strokes({23, 58, 93, 128, 164}, 3);
    // Sub-ticks 7, 14, 21 and 28 pixels after each main tick but the closing one.
    const std::set<int> sub =
        strokes({30, 37, 44, 51, 65, 72, 79, 86, 100, 107, 114, 121, 135, 142, 149, 156}, 2);
    for (int row = 6; row < kH - 6; ++row)
        EXPECT_EQ(grid.Columns(row, '#'), unite(main, sub)) << "row " << row;
    // Main ticks leave 4 rows free at the top and bottom, sub-ticks 6.
    for (int row : {4, 5, kH - 6, kH - 5})
        EXPECT_EQ(grid.Columns(row, '#'), main) << "row " << row;
    for (int row : {0, 3, kH - 4, kH - 1})
        EXPECT_TRUE(grid.Columns(row, '#').empty()) << "row " << row;
}

TEST(GaugeGeometryTest, TickOnTheNeedleIsDrawnOverIt) {
    // 141 x 0.5 = 70.5 rounds to the even 70: the needle stands at 93, under a tick.
    GaugeScale scale = defaults(50.0);
    EXPECT_EQ(NeedleColumn(scale, kW), 93);
    PixelGrid grid(kW, kH);
    PaintGauge(scale, kW, kH, grid);
    const std::set<int> needle = strokes({93}, 5); // thickness 3 + 2
    for (int row : {0, 3, kH - 4, kH - 1})
        EXPECT_EQ(grid.Columns(row, 'N'), needle) << "row " << row; // full height
    EXPECT_EQ(grid.Columns(kH / 2, 'N'), (std::set<int>{91, 95}));
    EXPECT_EQ(grid.Rows[kH / 2][93], '#');
}

TEST(GaugeGeometryTest, NeedleIsPinnedToTheScaleEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double min, max, value;
        int column;
    } cases[] = {
        {0, 100, 0, 23},
        {0, 100, 25, 58}, // 35.25 rounds to 35
        {0, 100, 50, 93},
        {0, 100, 100, 164},
        {0, 100, 150, 164},
        {0, 100, -20, 23},
        {0, 100, inf, 164},
        {0, 100, -inf, 23},
        {0, 100, 0.5, 24}, // 0.705 rounds to 1
        {100, 0, 25, 129}, // reversed: 105.75 from the left
        // Equal range ends: above the end pins right, below and on it pin left.
        {5, 5, 6, 164},
        {5, 5, 4, 23},
        {5, 5, 5, 23},
    };
    for (const Case& c : cases) {
        GaugeScale scale = defaults(c.value);
        scale.MinScale = c.min;
        scale.MaxScale = c.max;
        EXPECT_EQ(NeedleColumn(scale, kW), c.column) << c.min << ".." << c.max << " " << c.value;
    }
    // A control 16 wide has a span of 12 from column 2: exact ties go to even.
    for (auto [value, column] : {std::pair{12.5, 4}, {37.5, 6}, {62.5, 10}, {87.5, 12}})
        EXPECT_EQ(NeedleColumn(defaults(value), 16), column) << value;
    GaugeScale scale = defaults(nan);
    PixelGrid grid(kW, kH);
    PaintGauge(scale, kW, kH, grid);
    EXPECT_EQ(grid.Columns(0, 'N'), strokes({23}, 5));
    EXPECT_EQ(scale.Value, 0.0); // replaced by the minimum
}

TEST(GaugeGeometryTest, WidthsRoundHalfToEven) {
    struct Case {
        double thickness;
        int main, needle;
    } cases[] = {{2.5, 2, 4}, {3.5, 4, 6}, {3.0, 3, 5}, {0.4, 1, 2}, {0.0, 1, 2}, {-5.0, 1, 1}};
    for (const Case& c : cases) {
        GaugeScale scale = defaults(100.0);
        scale.Thickness = c.thickness;
        scale.Spacing = 1;
        scale.Subspacing = 0;
        PixelGrid grid(kW, kH);
        PaintGauge(scale, kW, kH, grid);
        EXPECT_EQ(grid.Columns(kH / 2, '#'), strokes({23, 164}, c.main)) << c.thickness;
        EXPECT_EQ(grid.Columns(0, 'N'), strokes({164}, c.needle)) << c.thickness;
    }
}

TEST(GaugeGeometryTest, RoundHalfEvenTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int rounded;
    } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},         {70.5, 70},
                 {-0.5, 0},  {-1.5, -2}, {2.4999, 2},      {2.5001, 3},
                 {-2.6, -3}, {nan, 0},   {1e300, 1000000}, {-1e300, -1000000}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(GaugeGeometryTest, WithoutDivisionsOnlyTheNeedleAndTheClosingTickShow) {
    for (int spacing : {0, -3}) {
        GaugeScale scale = defaults(50.0);
        scale.Spacing = spacing;
        PixelGrid grid(kW, kH);
        PaintGauge(scale, kW, kH, grid);
        EXPECT_EQ(grid.Columns(kH / 2, '#'), strokes({164}, 3)) << spacing;
        EXPECT_EQ(grid.Columns(kH / 2, 'N'), strokes({93}, 5)) << spacing;
    }
}

TEST(GaugeGeometryTest, SubspacingBelowTwoDrawsNoSubTicks) {
    for (int subspacing : {1, 0, -1}) {
        GaugeScale scale = defaults(100.0);
        scale.Subspacing = subspacing;
        PixelGrid grid(kW, kH);
        PaintGauge(scale, kW, kH, grid);
        EXPECT_EQ(grid.Columns(kH / 2, '#'), strokes({23, 58, 93, 128, 164}, 3)) << subspacing;
    }
}

TEST(GaugeGeometryTest, ManyDivisionsOnASmallControlStayBounded) {
    // Columns repeat long before the sub-divisions run out; each is filled once.
    struct Counter : GaugeCanvas {
        void FillBar(const GaugeBar&, GaugeStroke) override { ++bars; }
        long bars = 0;
    } counter;
    GaugeScale scale = defaults(50.0);
    scale.Spacing = 1000;
    scale.Subspacing = 1000;
    PaintGauge(scale, kW, kH, counter);
    EXPECT_LT(counter.bars, 3000);
}

TEST(GaugeGeometryTest, TooLowForTheInsetsShowsOnlyTheNeedle) {
    GaugeScale scale = defaults(50.0);
    PixelGrid grid(kW, 8);
    PaintGauge(scale, kW, 8, grid);
    for (const std::string& row : grid.Rows)
        EXPECT_EQ(row.find('#'), std::string::npos);
    EXPECT_EQ(grid.Columns(7, 'N'), strokes({93}, 5));
}

} // namespace
} // namespace gaugix
