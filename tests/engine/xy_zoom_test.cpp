/*
 * Checks the range XYZoom shows in place of the chart's own. The chart's own range is passed to
 * each call; it is what Shown returns until a zoom sets a range, and again after Return. The span
 * limits are measured against it.
 */
#include "xy/xy_zoom.h"

#include <gtest/gtest.h>

#include <limits>

namespace gaugix {
namespace {

// Spans of 2 in X and 20 in Y, from which the limits below are worked out.
const ChartRange kOwn{-1, 1, -10, 10};

TEST(XYZoomTest, WheelScalesOneAxisAroundThePointer) {
    XYZoom zoom;
    EXPECT_FALSE(zoom.IsZoomed());
    EXPECT_EQ(zoom.Shown(kOwn), kOwn);
    zoom.ZoomX(kOwn, 0.5, 0.5); // 0.5 stays at three quarters of the width
    ASSERT_TRUE(zoom.IsZoomed());
    // The span halves from 2 to 1 and 0.5 keeps three quarters of it to its left: 0.5 - 0.75 =
    // -0.25.
    EXPECT_EQ(zoom.Shown(kOwn), (ChartRange{-0.25, 0.75, -10, 10}));
    zoom.ZoomY(kOwn, 2.0, -10);
    EXPECT_EQ(zoom.Shown(kOwn), (ChartRange{-0.25, 0.75, -10, 30}));
    // The shown range no longer follows the chart's own while zoomed.
    EXPECT_EQ(zoom.Shown({0, 5, 0, 5}), (ChartRange{-0.25, 0.75, -10, 30}));
    zoom.Return();
    EXPECT_EQ(zoom.Shown(kOwn), kOwn);
}

TEST(XYZoomTest, SpansStayWithinLimitsAndNumbersThatAreNoneChangeNothing) {
    XYZoom zoom;
    for (int i = 0; i < 200; ++i)
        zoom.ZoomX(kOwn, 0.1, 0.3);
    // Unlimited, 200 steps of 0.1 would leave a span of about 2e-200.
    ChartRange shown = zoom.Shown(kOwn);
    EXPECT_NEAR(shown.XMax - shown.XMin, 2 * XYZoom::kMinSpanShare, 1e-15);
    for (int i = 0; i < 200; ++i)
        zoom.ZoomY(kOwn, 10, 0);
    shown = zoom.Shown(kOwn);
    EXPECT_NEAR(shown.YMax - shown.YMin, 20 * XYZoom::kMaxSpanMultiple, 1e-3);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ChartRange before = zoom.Shown(kOwn);
    zoom.ZoomX(kOwn, nan, 0);
    zoom.ZoomY(kOwn, 0.5, nan);
    zoom.Pan(kOwn, nan, std::numeric_limits<double>::infinity());
    EXPECT_EQ(zoom.Shown(kOwn), before);
}

TEST(XYZoomTest, RectangleTakesEndsInAnyOrderAndPanMovesBothAxes) {
    XYZoom zoom;
    zoom.ZoomTo(kOwn, {0.5, -0.5, 4, 2});
    EXPECT_EQ(zoom.Shown(kOwn), (ChartRange{-0.5, 0.5, 2, 4}));
    zoom.Pan(kOwn, 0.25, -1);
    EXPECT_EQ(zoom.Shown(kOwn), (ChartRange{-0.25, 0.75, 1, 3}));
    // A rectangle of no width is widened to the smallest span around its middle.
    zoom.ZoomTo(kOwn, {0.3, 0.3, 1, 2});
    const ChartRange shown = zoom.Shown(kOwn);
    // The smallest span is 2 * kMinSpanShare, so half of it lies on each side of 0.3.
    EXPECT_NEAR(shown.XMin, 0.3 - XYZoom::kMinSpanShare, 1e-15);
    EXPECT_NEAR(shown.XMax, 0.3 + XYZoom::kMinSpanShare, 1e-15);
}

} // namespace
} // namespace gaugix
