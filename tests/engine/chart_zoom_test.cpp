// A user's zoom of a time chart without a screen: each gesture's range worked out
// from what is shown, the limits, and the way back to the live window.
#include "chart/chart_axes.h"
#include "chart/chart_zoom.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace gaugix {
namespace {

// Applies zoom gestures to a ChartZoom and compares the range it shows with one worked out by
// hand. ChartAxes holds the live window, and Shown returns the zoomed range or, while nothing is
// zoomed, that live window. Each gesture starts from the range shown at that moment, so gestures
// build on one another. Return only drops the zoom; pages held back meanwhile are made up by the
// next Scroll that is called with false. Ranges are compared within 1e-9 because scaling leaves
// rounding errors.
void expectRange(const ChartRange& expected, const ChartRange& actual) {
    EXPECT_NEAR(expected.XMin, actual.XMin, 1e-9);
    EXPECT_NEAR(expected.XMax, actual.XMax, 1e-9);
    EXPECT_NEAR(expected.YMin, actual.YMin, 1e-9);
    EXPECT_NEAR(expected.YMax, actual.YMax, 1e-9);
}

// Ranges are written as XMin, XMax, YMin, YMax, both in Expected and in the rectangles handed to
// ZoomTo.
struct GestureCase {
    std::string Name;
    std::function<void(ChartZoom&, const ChartAxes&)> Gestures;
    ChartRange Expected;
};

TEST(ChartZoomTest, EachGestureStartsFromWhatIsShown) {
    // The live window 0..20 s and 0..10; 50 s recorded.
    constexpr double kElapsed = 50;
    // ZoomTime scales the distances from the held time to both ends. Halving around 5 turns 5 and
    // 15 into 2.5 and 7.5, giving 2.5..12.5. The start may fall below zero, as in -5..25, while
    // the span stays under the whole recording; a factor of 4 would span 80 s and is cut to 0..50.
    const std::vector<GestureCase> cases = {
        {"time in around the middle",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomTime(a, kElapsed, 0.5, 10); },
         {5, 15, 0, 10}},
        {"time in around the left end",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomTime(a, kElapsed, 0.5, 0); },
         {0, 10, 0, 10}},
        {"time in around a quarter",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomTime(a, kElapsed, 0.5, 5); },
         {2.5, 12.5, 0, 10}},
        {"time out keeps the point under the pointer",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomTime(a, kElapsed, 1.5, 10); },
         {-5, 25, 0, 10}},
        {"time out stops at the whole recording",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomTime(a, kElapsed, 4, 10); },
         {0, 50, 0, 10}},
        {"time in stops at the smallest span",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomTime(a, kElapsed, 1e-9, 10); },
         {9.999, 10.001, 0, 10}},
        {"in and out again",
         [](ChartZoom& z, const ChartAxes& a) {
             z.ZoomTime(a, kElapsed, 0.5, 10);
             // Doubles the 5..15 left by the first gesture around 10, which leads back to 0..20.
             z.ZoomTime(a, kElapsed, 2, 10);
         },
         {0, 20, 0, 10}},
        {"value in around a value",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomValue(a, 0.5, 2.5); },
         {0, 20, 1.25, 6.25}},
        {"value out",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomValue(a, 2, 5); },
         {0, 20, -5, 15}},
        {"value out stops at its largest span",
         [](ChartZoom& z, const ChartAxes& a) { z.ZoomValue(a, 1e9, 5); },
         {0, 20, 5 - 5e4, 5 + 5e4}},
        {"rectangle with its ends in any order",
         [](ChartZoom& z, const ChartAxes& a) {
             // Both pairs arrive reversed and are sorted separately.
             z.ZoomTo(a, {12, 4, 8, 2});
         },
         {4, 12, 2, 8}},
        {"a flat rectangle widens to the smallest span",
         [](ChartZoom& z, const ChartAxes& a) {
             // The height of zero grows to 0.001, centred on 3, while the time range is taken as
             // given.
             z.ZoomTo(a, {4, 12, 3, 3});
         },
         {4, 12, 2.9995, 3.0005}},
        {"pan", [](ChartZoom& z, const ChartAxes& a) { z.Pan(a, 5, -1); }, {5, 25, -1, 9}},
        {"pan after a zoom moves the zoomed range",
         [](ChartZoom& z, const ChartAxes& a) {
             z.ZoomTo(a, {4, 12, 2, 8});
             z.Pan(a, -2, 1);
         },
         {2, 10, 3, 9}},
        {"zoom after a pan starts from the panned range",
         [](ChartZoom& z, const ChartAxes& a) {
             z.Pan(a, 10, 0);
             // The pan shows 10..30, and halving around 20 gives 15..25. Starting from the live
             // window would give 10..20 instead.
             z.ZoomTime(a, kElapsed, 0.5, 20);
         },
         {15, 25, 0, 10}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ChartAxes axes;
        ChartZoom zoom;
        c.Gestures(zoom, axes);
        // Holds even for the case that ends on 0..20 again: a range equal to the live window still
        // counts as zoomed until Return.
        EXPECT_TRUE(zoom.IsZoomed());
        expectRange(c.Expected, zoom.Shown(axes));
    }
}

TEST(ChartZoomTest, ZoomedOutFullyShowsEveryPageRecordedAndReturnShowsTheLiveWindow) {
    ChartAxes axes;
    ChartZoom zoom;
    // Three pages recorded: the axis shows 40..60.
    EXPECT_TRUE(axes.Scroll(25, false));
    EXPECT_TRUE(axes.Scroll(45, false));
    expectRange({40, 60, 0, 10}, zoom.Shown(axes));
    EXPECT_FALSE(zoom.IsZoomed());

    // Ten times the span is far more than was recorded, so everything is shown. The end is 60, the
    // live window's end, and not the 45 s elapsed.
    zoom.ZoomTime(axes, 45, 10, 50);
    expectRange({0, 60, 0, 10}, zoom.Shown(axes));

    // While zoomed the axis only counts its pages; the zoom holds still.
    EXPECT_FALSE(axes.Scroll(65, true));
    expectRange({0, 60, 0, 10}, zoom.Shown(axes));

    zoom.Return();
    EXPECT_FALSE(zoom.IsZoomed());
    // Return does not move the axis itself; this call turns the page that was due, from 40..60 to
    // 60..80.
    EXPECT_TRUE(axes.Scroll(65, false));
    expectRange({60, 80, 0, 10}, zoom.Shown(axes));
}

TEST(ChartZoomTest, WholeRecordingReachesBackToZeroAndOnToTheRunningTime) {
    ChartAxes axes;
    // 100 passes the old end at 20, so the window keeps its width of 20. Whole then takes the
    // later of window end and elapsed time: 120 for 30 s, 150 for 150 s.
    axes.SetScaleTMin(100); // window 100..120
    expectRange({0, 120, 0, 10}, ChartZoom::Whole(axes, 30));
    expectRange({0, 150, 0, 10}, ChartZoom::Whole(axes, 150));
    // -10 does not cross the end at 120, so only the start moves. Whole begins at the earlier of
    // zero and the window's start.
    axes.SetScaleTMin(-10); // window -10..120
    expectRange({-10, 120, 0, 10}, ChartZoom::Whole(axes, 30));
}

TEST(ChartZoomTest, NumbersThatAreNoNumbersLeaveTheRangeAsItWas) {
    ChartAxes axes;
    ChartZoom zoom;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One bad number voids the whole gesture, wherever it stands: the last rectangle has three
    // usable ends, and none of them is applied.
    zoom.ZoomTime(axes, 50, nan, 10);
    zoom.ZoomTime(axes, 50, 0.5, nan);
    zoom.ZoomValue(axes, 0.5, inf);
    zoom.Pan(axes, nan, inf);
    zoom.ZoomTo(axes, {nan, 3, 4, 5});
    expectRange({0, 20, 0, 10}, zoom.Shown(axes));
}

TEST(ChartZoomTest, ZoomedAxesTickOnRoundNumbers) {
    struct Case {
        double Span;
        int Divisions;
        double Step;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Span divided by divisions is rounded up to 1, 2 or 5 times a power of ten: 16 / 5 = 3.2
    // gives 5, and 86400 / 5 = 17280 gives 20000. An exact hit stays, as 10 / 5 = 2 does. A span
    // of zero or NaN falls back to a step of 1, so there is always a positive step to draw with.
    for (const Case& c : std::vector<Case>{{20, 5, 5},
                                           {10, 5, 2},
                                           {16, 5, 5},
                                           {7, 5, 2},
                                           {0.3, 5, 0.1},
                                           {100, 4, 50},
                                           {1, 1, 1},
                                           {0.012, 5, 0.005},
                                           {86400, 5, 20000},
                                           {-20, 5, 5}, // ends the wrong way round
                                           {20, 0, 20}, // no division is one
                                           {0, 5, 1},
                                           {nan, 5, 1}}) {
        SCOPED_TRACE(std::to_string(c.Span) + " / " + std::to_string(c.Divisions));
        EXPECT_DOUBLE_EQ(RoundTickStep(c.Span, c.Divisions), c.Step);
    }
}

} // namespace
} // namespace gaugix
