/*
 * Checks how XYTrail keeps samples, and what it reports about the newest of them, together with
 * RoundOutward, which widens a range to round ends. Samples are stored for good until Clear, while
 * Length and First mark the part at the end that counts as the trail. Extent and NearestTo look at
 * that part only, for the curves whose bits are set in their first argument: 1 is curve 0, 2 is
 * curve 1 and 3 is both.
 */
#include "xy/xy_trail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gaugix {
namespace {

XYTrail::Sample sampleOf(double time, double x, double y, double x2 = 0, double y2 = 0) {
    XYTrail::Sample sample;
    sample.Time = time;
    sample.X = {x, x2, 0, 0};
    sample.Y = {y, y2, 0, 0};
    return sample;
}

TEST(XYTrailTest, TheTrailIsTheLastLengthSamplesAndEverySampleStaysForExport) {
    XYTrail trail;
    trail.SetLength(3);
    for (int i = 0; i < 10; ++i)
        trail.Append(sampleOf(0.1 * i, i, -i));
    EXPECT_EQ(trail.Size(), 10u);
    EXPECT_EQ(trail.First(), 7u);
    // Sample 2 lies before First, which is 10 - 3 = 7, yet can still be read.
    EXPECT_EQ(trail.Xs(0)[2].X, 0.2); // time
    EXPECT_EQ(trail.X(0, 9), 9.0);
    EXPECT_EQ(trail.Y(0, 9), -9.0);
    // Lengths out of range are brought to the nearest limit: 0 and -5 become 1, the two large ones
    // kMaxLength.
    for (int32_t asked : {0, -5, 1000001, 2000000000}) {
        trail.SetLength(asked);
        EXPECT_EQ(trail.Length(), asked < 1 ? 1 : XYTrail::kMaxLength);
    }
    trail.Clear();
    EXPECT_EQ(trail.Size(), 0u);
    EXPECT_EQ(trail.First(), 0u);
}

TEST(XYTrailTest, ExtentCoversTheTrailOfTheChosenCurvesAndSkipsWhatIsNoNumber) {
    XYTrail trail;
    trail.SetLength(4);
    ChartRange extent{1, 2, 3, 4};
    // With no samples the call fails and leaves the caller's range as it was.
    EXPECT_FALSE(trail.Extent(1u, extent));
    EXPECT_EQ(extent, (ChartRange{1, 2, 3, 4}));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    trail.Append(sampleOf(0, -100, 100, 50, 50)); // leaves the trail
    trail.Append(sampleOf(1, 1, 2, 7, -7));
    trail.Append(sampleOf(2, nan, 5, 8, -8));
    trail.Append(sampleOf(3, -2, nan, 9, -9));
    trail.Append(sampleOf(4, 3, -1, 10, -10));
    ASSERT_TRUE(trail.Extent(1u, extent));
    // Each axis skips its own bad values only. Sample 2 has no X but its Y of 5 is the upper end,
    // and sample 3 has no Y but its X of -2 is the lower end.
    EXPECT_EQ(extent, (ChartRange{-2, 3, -1, 5}));
    ASSERT_TRUE(trail.Extent(3u, extent));
    EXPECT_EQ(extent, (ChartRange{-2, 10, -10, 5}));
    ASSERT_TRUE(trail.Extent(2u, extent));
    EXPECT_EQ(extent, (ChartRange{7, 10, -10, -7}));

    // Only values that are no number: no extent on that axis.
    XYTrail blank;
    blank.Append(sampleOf(0, nan, 1));
    // The valid Y of 1 does not help: both axes need a value.
    EXPECT_FALSE(blank.Extent(1u, extent));
}

TEST(XYTrailTest, NearestPointIsMeasuredInPixelsWithinTheTrail) {
    XYTrail trail;
    trail.SetLength(3);
    trail.Append(sampleOf(0, 0, 0));  // nearest of all, but outside the trail
    trail.Append(sampleOf(1, 10, 0)); // 10 X units away
    trail.Append(sampleOf(2, 0, 3));  // 3 Y units away
    trail.Append(sampleOf(3, 50, 50));
    // One pixel is 10 in X and 1 in Y: the point 10 to the right is 1 pixel away,
    // the one 3 above 3 pixels.
    XYTrail::Nearest nearest = trail.NearestTo(1u, 0, 0, 10.0, 1.0);
    EXPECT_EQ(nearest.Curve, 0);
    EXPECT_EQ(nearest.Index, 1u);
    // With square pixels the other one is nearer.
    nearest = trail.NearestTo(1u, 0, 0, 1.0, 1.0);
    EXPECT_EQ(nearest.Index, 2u);
    // No curve chosen, or a scale that is no size: none.
    EXPECT_EQ(trail.NearestTo(0u, 0, 0, 1, 1).Curve, -1);
    EXPECT_EQ(trail.NearestTo(1u, 0, 0, 0, 1).Curve, -1);
}

TEST(XYTrailTest, NearestPointPrefersTheNewestAndTheCurveDrawnOnTop) {
    XYTrail trail;
    trail.Append(sampleOf(0, 1, 1, 5, 5));
    trail.Append(sampleOf(1, 1, 1, 1, 1));
    trail.Append(sampleOf(2, 9, 9, 9, 9));
    // Three points lie exactly at the pointer: samples 0 and 1 of curve 0 and sample 1 of curve 1.
    // The tie goes to the higher curve, and within one curve to the later sample.
    const XYTrail::Nearest nearest = trail.NearestTo(3u, 1, 1, 1, 1);
    EXPECT_EQ(nearest.Curve, 1);
    EXPECT_EQ(nearest.Index, 1u);
    EXPECT_EQ(trail.NearestTo(1u, 1, 1, 1, 1).Index, 1u);
}

TEST(XYTrailTest, AutomaticRangeEndsOnRoundTicksOutsideTheValues) {
    struct Case {
        double Low, High;
        double ExpectedLow, ExpectedHigh;
    };
    // The ends land on multiples of a round step: 3.3 to 3.9 becomes 3.2 to 4.0 in steps of 0.2.
    // Equal ends are spread to both sides, and swapped ones come back in order.
    const Case cases[] = {
        {-0.93, 0.97, -1.0, 1.0}, {0.0, 10.0, 0.0, 10.0}, {3.3, 3.9, 3.2, 4.0},
        {101, 149, 100, 150},     {5.0, 5.0, 4.4, 5.6},   {0.0, 0.0, -1.0, 1.0},
        {-7.0, -7.0, -8.0, -6.0}, {2.5, 1.5, 1.4, 2.6},
    };
    for (const Case& c : cases) {
        double low = c.Low;
        double high = c.High;
        RoundOutward(low, high, 5);
        EXPECT_NEAR(low, c.ExpectedLow, 1e-12) << c.Low << ".." << c.High;
        EXPECT_NEAR(high, c.ExpectedHigh, 1e-12) << c.Low << ".." << c.High;
        // Without a tolerance, unlike the checks above: even a tiny rounding error must not leave
        // a value outside the range.
        EXPECT_LE(low, std::min(c.Low, c.High));
        EXPECT_GE(high, std::max(c.Low, c.High));
    }
    double low = 1;
    double high = std::numeric_limits<double>::infinity();
    // An infinite end gives no span to divide into ticks, so the finite end must stay as it is.
    RoundOutward(low, high, 5);
    EXPECT_EQ(low, 1.0);
}

} // namespace
} // namespace gaugix
