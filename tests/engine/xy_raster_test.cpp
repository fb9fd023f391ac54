/*
 * Checks which pixels XYRaster covers, in which colour and from which sample. The tests append
 * samples to an XYTrail, let Update take them into the raster and then have Compose write the
 * picture into a buffer the test owns. After a change of samples, curves or drawing, they call
 * Update again before the next Compose. The fixture shares trail, raster and buffer on a plot
 * where one unit is one pixel, so that pictures can be written out as text; the circle test builds
 * its own larger set.
 */
#include "xy/xy_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace gaugix {
namespace {

// Curve colours go in with red in the lowest byte, while composed pixels have blue there. Red and
// blue therefore have to change places on the way: 0x0000FF comes out as 0xFFFF0000.
constexpr uint32_t kRed = 0x0000FF; // $BBGGRR
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kOpaqueRed = 0xFFFF0000; // premultiplied ARGB
constexpr uint32_t kOpaqueBlue = 0xFF0000FF;

// An 11 x 11 plot of the range 0..10 on both axes: a value is its pixel column,
// and 10 - value its row.
class XYRasterTest : public ::testing::Test {
protected:
    // The buffer holds 11 * 11 = 121 pixels. Compose gets a bare pointer without a length, so a
    // test that enlarges the plot has to enlarge the buffer as well.
    void SetUp() override {
        raster.SetSize(11, 11);
        raster.SetRange({0, 10, 0, 10});
        showCurves({true, false, false, false});
        pixels.assign(121, 0);
    }
    // Sets all four curves at once, so a call also hides each curve whose flag is false.
    void showCurves(std::array<bool, 4> shown) {
        XYRaster::Curves curves{};
        for (int curve = 0; curve < 4; ++curve)
            curves[curve] = {shown[curve], curve == 0 ? kRed : kBlue};
        raster.SetCurves(curves);
    }
    // Size is read before Append, so a sample's time equals its index. Curves 2 and 3 stay at (0,
    // 0), as does curve 1 when no second point is given; if shown, they would mark the lower left
    // corner.
    void add(double x, double y, double x2 = 0, double y2 = 0) {
        XYTrail::Sample sample;
        sample.Time = static_cast<double>(trail.Size());
        sample.X = {x, x2, 0, 0};
        sample.Y = {y, y2, 0, 0};
        trail.Append(sample);
    }
    uint32_t pixel(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * 11 + column];
    }
    // The picture as rows of '#' (covered) and '.'.
    std::string picture() {
        // Without fading a covered pixel has its curve's full colour, so a test for nonzero is
        // enough. Samples added since the last Update are not drawn here: the caller has to update
        // first.
        raster.Compose(trail, false, pixels.data());
        std::string text;
        for (int row = 0; row < 11; ++row) {
            for (int column = 0; column < 11; ++column)
                text += pixel(column, row) != 0 ? '#' : '.';
            text += '\n';
        }
        return text;
    }

    XYTrail trail;
    XYRaster raster;
    std::vector<uint32_t> pixels;
};

TEST_F(XYRasterTest, LinesJoinTheSamplesInOrderAndOnlyTheTrailShows) {
    trail.SetLength(3);
    add(0, 10);
    add(10, 10); // top row
    // Draws the top row while it still belongs to the trail, so the picture below also shows that
    // pixels already in the raster drop out later.
    raster.Update(trail);
    add(10, 0); // right column
    add(0, 0);  // bottom row: the top row leaves the trail with its older point
    raster.Update(trail);
    EXPECT_EQ(picture(), "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "..........#\n"
                         "###########\n");
    EXPECT_EQ(pixel(10, 10), kOpaqueRed);
    // Drawing it all at once gives the same pixels as drawing it tick by tick.
    XYRaster whole;
    whole.SetSize(11, 11);
    whole.SetRange({0, 10, 0, 10});
    whole.SetCurves({XYRaster::Curve{true, kRed}, {}, {}, {}});
    whole.Update(trail);
    // Four samples with a length of 3 make index 1 the oldest in the trail. The raster updated in
    // two steps has also seen the top row, which starts at sample 0, so pixels where both rasters
    // hold less than 1 are not compared.
    for (int row = 0; row < 11; ++row)
        for (int column = 0; column < 11; ++column)
            if (raster.Newest(0, column, row) >= 1 || whole.Newest(0, column, row) >= 1) {
                EXPECT_EQ(raster.Newest(0, column, row), whole.Newest(0, column, row))
                    << column << "," << row;
            }
}

TEST_F(XYRasterTest, DotsCoverThreeByThreeAndBothDrawsLinesWithDots) {
    raster.SetDrawing(XYDrawing::Dots);
    // Column 1 and row 10 - 9 = 1, so the dot covers columns and rows 0 to 2. The second one, at
    // column 9 and row 9, covers 8 to 10.
    add(1, 9);
    add(9, 1);
    raster.Update(trail);
    EXPECT_EQ(picture(), "###........\n"
                         "###........\n"
                         "###........\n"
                         "...........\n"
                         "...........\n"
                         "...........\n"
                         "...........\n"
                         "...........\n"
                         "........###\n"
                         "........###\n"
                         "........###\n");
    raster.SetDrawing(XYDrawing::Both);
    // No sample is new here: after the change of drawing, this Update has to add the line between
    // the dots that are already there.
    raster.Update(trail);
    EXPECT_EQ(picture(), "###........\n"
                         "###........\n"
                         "###........\n"
                         "...#.......\n"
                         "....#......\n"
                         ".....#.....\n"
                         "......#....\n"
                         ".......#...\n"
                         "........###\n"
                         "........###\n"
                         "........###\n");
}

TEST_F(XYRasterTest, LinesLeavingThePlotAreCutAtItsEdgeAndNoNumberBreaksTheLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The Y distance from -huge to huge is too large for a double and becomes infinite, so cutting
    // at the edge must also work for such ends. That line passes Y = 0 near X = huge / 2, far to
    // the right of the plot.
    const double huge = std::numeric_limits<double>::max();
    add(-1000, 5);
    add(1000, 5); // across the middle row, from far outside to far outside
    // The line must break on both sides of this sample. Were it merely skipped, a line from (1000,
    // 5) to (5, 0) would cover the bottom row from column 5 to column 10.
    add(nan, 0);  // a gap
    add(5, 0);
    add(5, -huge);   // straight down out of the plot
    add(huge, huge); // far off the plot on both sides of it
    add(huge, -std::numeric_limits<double>::infinity());
    raster.Update(trail);
    EXPECT_EQ(picture(), "...........\n"
                         "...........\n"
                         "...........\n"
                         "...........\n"
                         "...........\n"
                         "###########\n"
                         "...........\n"
                         "...........\n"
                         "...........\n"
                         "...........\n"
                         ".....#.....\n");
}

TEST_F(XYRasterTest, FadingGivesTheNewestFullColourAndTheOldestTheLeast) {
    // Dots three columns apart, so none covers another.
    raster.SetSize(31, 11);
    // 31 columns for 0 to 30 keep one unit at one pixel, so sample i lies in column 3 * i and its
    // dot reaches one column to either side.
    raster.SetRange({0, 30, 0, 10});
    raster.SetDrawing(XYDrawing::Dots);
    trail.SetLength(11);
    for (int i = 0; i <= 10; ++i)
        add(3 * i, 5);
    raster.Update(trail);
    // The fixture's 121 pixels are too few for this plot. Its pixel and picture helpers assume
    // rows of 11, so the buffer is indexed by hand with rows of 31.
    pixels.assign(31 * 11, 0);
    raster.Compose(trail, true, pixels.data());
    auto alphaAt = [&](int column) {
        return pixels[5 * 31 + static_cast<std::size_t>(column)] >> 24;
    };
    EXPECT_EQ(pixels[5 * 31 + 30], kOpaqueRed);
    EXPECT_EQ(alphaAt(0), static_cast<uint32_t>(XYRaster::kOldestAlpha));
    for (int i = 1; i <= 10; ++i)
        EXPECT_GT(alphaAt(3 * i), alphaAt(3 * i - 3)) << i;
    // Without fading every sample has its full colour.
    raster.Compose(trail, false, pixels.data());
    EXPECT_EQ(pixels[5 * 31], kOpaqueRed);
}

TEST_F(XYRasterTest, LaterCurvesLieOnTopAndHiddenOnesAreNotDrawn) {
    showCurves({true, true, false, false});
    add(0, 5, 5, 0);
    add(10, 5, 5, 10); // a red row and a blue column crossing at (5, 5)
    raster.Update(trail);
    raster.Compose(trail, false, pixels.data());
    EXPECT_EQ(pixel(5, 5), kOpaqueBlue);
    EXPECT_EQ(pixel(2, 5), kOpaqueRed);
    EXPECT_EQ(pixel(5, 2), kOpaqueBlue);
    // The raster must still know about the red row beneath the blue column, since (5, 5) has to
    // turn red again.
    showCurves({true, false, false, false});
    raster.Update(trail);
    raster.Compose(trail, false, pixels.data());
    EXPECT_EQ(pixel(5, 5), kOpaqueRed);
    // The buffer still held blue here from the Compose before, so this also shows that Compose
    // writes the uncovered pixels.
    EXPECT_EQ(pixel(5, 2), 0u);
}

TEST_F(XYRasterTest, AResetTrailDrawsNothingAndTheNextSamplesStartAfresh) {
    add(0, 0);
    add(10, 10);
    raster.Update(trail);
    trail.Clear();
    // Lets the raster see the empty trail before new samples come. Indices start again at 0, so
    // leftover pixels of the diagonal could otherwise pass for samples of the new trail.
    raster.Update(trail);
    std::string empty;
    for (int row = 0; row < 11; ++row)
        empty += "...........\n";
    EXPECT_EQ(picture(), empty);
    // The diagonal of before does not come back with the new samples.
    add(0, 10);
    add(10, 10);
    raster.Update(trail);
    std::string topRow = empty;
    topRow.replace(0, 11, "###########");
    EXPECT_EQ(picture(), topRow);
}

TEST(XYRasterCircleTest, AMillionPointCircleCoversItsRingAndNothingElse) {
    XYTrail trail;
    trail.SetLength(XYTrail::kMaxLength);
    XYTrail::Sample sample;
    for (int i = 0; i < XYTrail::kMaxLength; ++i) {
        // A turn has 1000 samples. With a radius of 100 pixels they lie about 0.63 pixel apart,
        // and the later turns run over the same ring again.
        const double angle = 2 * std::numbers::pi * i / 1000.0;
        sample.Time = i;
        sample.X[0] = std::cos(angle);
        sample.Y[0] = std::sin(angle);
        trail.Append(sample);
    }
    XYRaster raster;
    raster.SetSize(201, 201);
    raster.SetRange({-1, 1, -1, 1});
    raster.SetCurves({XYRaster::Curve{true, kRed}, {}, {}, {}});
    raster.Update(trail);
    std::vector<uint32_t> pixels(201 * 201);
    raster.Compose(trail, false, pixels.data());
    for (int row = 0; row < 201; ++row)
        for (int column = 0; column < 201; ++column) {
            const double radius = std::hypot(column - 100, row - 100);
            const bool covered = pixels[static_cast<std::size_t>(row) * 201 + column] != 0;
            // Rounding to whole pixels moves a point by at most about 0.71 pixel, so 1.5 leaves
            // some room without letting stray lines across the circle pass.
            if (std::abs(radius - 100) > 1.5) {
                EXPECT_FALSE(covered) << column << "," << row;
            }
        }
    // No gap: every degree of the ring has a covered pixel at most one pixel away.
    for (int degree = 0; degree < 360; ++degree) {
        const double angle = degree * std::numbers::pi / 180;
        const int column = static_cast<int>(std::lround(100 + 100 * std::cos(angle)));
        const int row = static_cast<int>(std::lround(100 - 100 * std::sin(angle)));
        bool near = false;
        // The ring touches the plot's edge, so the neighbours are limited to 0 to 200: at 0
        // degrees the column is 200 and only 199 and 200 are looked at.
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, 200); ++r)
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, 200); ++c)
                near = near || pixels[static_cast<std::size_t>(r) * 201 + c] != 0;
        EXPECT_TRUE(near) << degree;
    }
}

} // namespace
} // namespace gaugix
