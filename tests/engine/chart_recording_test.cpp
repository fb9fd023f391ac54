// The time charts' recording without a screen: the hand-off and flush, the point
// store and the paging time axis.
#include "chart/chart_axes.h"
#include "chart/chart_recording.h"
#include "chart/point_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace gaugix {
namespace {

// Drives the point store, the axes and the recording with made-up times, so the results do not
// depend on a clock. Samples enter through TakeSample with a time in milliseconds and wait until
// Flush moves them into one store per curve, where X is in seconds. Flush also reports whether the
// time axis turned a page, which the axis tests provoke directly through Scroll. Only the last
// test uses a second thread; there TakeSample and Flush run against each other, and the stores are
// read after the sampler has been joined.
TEST(PointStoreTest, KeepsEveryPointAcrossBlocksAndFindsTheVisibleOnes) {
    PointStore store;
    // Ten points beyond two full blocks force a third, which is why the memory check counts three
    // whole blocks.
    const std::size_t total = PointStore::kBlockPoints * 2 + 10;
    for (std::size_t i = 0; i < total; ++i)
        store.Append({static_cast<double>(i) * 0.01, static_cast<double>(i)});
    ASSERT_EQ(store.Size(), total);
    EXPECT_EQ(store[PointStore::kBlockPoints].Y, static_cast<double>(PointStore::kBlockPoints));
    EXPECT_EQ(store[total - 1].Y, static_cast<double>(total - 1));
    // 16 bytes a point in whole blocks, and the summaries beside them.
    EXPECT_EQ(store.MemoryBytes(), 3 * PointStore::kBlockPoints * 16 + store.SummaryBytes());
    EXPECT_LT(store.SummaryBytes(), store.MemoryBytes() / 20);

    // One point beyond each edge, so the line runs out to both sides.
    const PointStore::Range range = store.Visible(10.0, 30.0);
    // X = 10.0 is index 1000, so the range starts at 999. It runs to index 3001, one past X =
    // 30.0, and Last is exclusive: 3002 - 999 = 2003.
    EXPECT_EQ(store[range.First].X, 0.01 * 999);
    EXPECT_EQ(range.Last - range.First, 2003u);
    // No point lies left of X = 0, so nothing is added there; the point at 0 and its right
    // neighbour make two.
    EXPECT_EQ(store.Visible(-5.0, 0.0).First, 0u);
    EXPECT_EQ(store.Visible(-5.0, 0.0).Last, 2u);
    const PointStore::Range after = store.Visible(1e9, 1e9 + 20);
    EXPECT_EQ(after.Last - after.First, 1u); // only the last point, left of the window
    store.Clear();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(store.MemoryBytes(), 0u);
    EXPECT_EQ(store.Visible(0, 20).Last, 0u);
}

// The live window starts 20 wide. A start of 30 passes the end, so the end moves along to 50; a
// start of 5 stays below it and only narrows the window to 15. Meeting the other end counts as
// crossing: a start of 20 gives 20..40, not an empty window.
TEST(ChartAxesTest, WindowSettersKeepTheWidthWhenAnEndCrossesTheOther) {
    const struct {
        bool setMin;
        double value;
        double min, max;
    } cases[] = {
        {true, 30, 30, 50}, {false, -5, -25, -5}, {true, 5, 5, 20},
        {false, 40, 0, 40}, {true, 20, 20, 40},   {false, 0, -20, 0},
    };
    for (const auto& c : cases) {
        ChartAxes axes; // 0..20
        if (c.setMin)
            axes.SetScaleTMin(c.value);
        else
            axes.SetScaleTMax(c.value);
        EXPECT_EQ(axes.ScaleTMin(), c.min) << c.setMin << " " << c.value;
        EXPECT_EQ(axes.ScaleTMax(), c.max) << c.setMin << " " << c.value;
        EXPECT_EQ(axes.TimeWindow(), c.max - c.min);
        EXPECT_EQ(axes.XMin(), c.min);
        EXPECT_EQ(axes.XMax(), c.max);

        ChartAxes values; // 0..10, the same rule
        if (c.setMin)
            values.SetScaleYMin(c.value / 2);
        else
            values.SetScaleYMax(c.value / 2);
        EXPECT_EQ(values.ScaleYMax() - values.ScaleYMin(), values.ValueRange());
    }
    // The loop compares only widths on the value axis, so the actual ends are checked here: 15
    // passes 10, and the width of 10 gives 15..25.
    ChartAxes values;
    values.SetScaleYMin(15);
    EXPECT_EQ(values.YMin(), 15);
    EXPECT_EQ(values.YMax(), 25);
}

TEST(ChartAxesTest, TimeAxisPagesOneWindowAtATimeAndMakesUpWhatAZoomHeldBack) {
    ChartAxes axes;
    // A time exactly on the right edge still fits the window; the page turns only once it is
    // passed.
    EXPECT_FALSE(axes.Scroll(20.0, false));
    EXPECT_TRUE(axes.Scroll(20.2, false));
    EXPECT_EQ(axes.XMin(), 20);
    EXPECT_EQ(axes.XMax(), 40);
    // Far behind: one page per call.
    EXPECT_TRUE(axes.Scroll(95, false));
    EXPECT_EQ(axes.XMax(), 60);
    axes.ResetExtent();
    EXPECT_EQ(axes.XMin(), 0);

    // With true the axis stays put and adds up the shift it owes. 25 needs one window of 20, 30
    // lies within the page already counted, and 41 passes 40 and needs a second.
    EXPECT_FALSE(axes.Scroll(25, true));
    EXPECT_EQ(axes.PendingShift(), 20);
    EXPECT_FALSE(axes.Scroll(30, true));
    EXPECT_EQ(axes.PendingShift(), 20);
    EXPECT_FALSE(axes.Scroll(41, true));
    EXPECT_EQ(axes.PendingShift(), 40);
    EXPECT_TRUE(axes.Scroll(41, false)); // the zoom ended: both pages at once
    EXPECT_EQ(axes.XMin(), 40);
    EXPECT_EQ(axes.XMax(), 60);
    EXPECT_EQ(axes.PendingShift(), 0);
}

TEST(ChartRecordingTest, DutycycleIsClampedAndGivesTheInterval) {
    ChartRecording recording;
    EXPECT_EQ(recording.Dutycycle(), 0.2);
    EXPECT_EQ(recording.IntervalMs(), 200);
    // The limits are 0.01 and 60 seconds; a value between them, such as 0.0125, is stored
    // unrounded.
    const std::pair<double, double> cases[] = {{0, 0.01}, {100, 60}, {0.0125, 0.0125}, {-3, 0.01}};
    for (const auto& [set, stored] : cases) {
        recording.SetDutycycle(set);
        EXPECT_EQ(recording.Dutycycle(), stored) << set;
    }
    recording.SetDutycycle(0.0125);
    // 0.0125 s is 12.5 ms, and the half millisecond must not be cut off.
    EXPECT_EQ(recording.IntervalMs(), 13);
}

TEST(ChartRecordingTest, FlushMovesEachBatchInOrderAndDropsBeyondAHundred) {
    ChartRecording recording(4);
    EXPECT_EQ(recording.Flush(false).Appended, 0);
    // Curve n receives (n + 1) * i, so a mix-up between curves would show in the values checked
    // below.
    for (int i = 1; i <= 3; ++i)
        recording.TakeSample(i * 200, {1.0 * i, 2.0 * i, 3.0 * i, 4.0 * i});
    EXPECT_DOUBLE_EQ(recording.Elapsed(), 0.6);
    EXPECT_EQ(recording.Flush(false).Appended, 3);
    for (int n = 0; n < 4; ++n) {
        ASSERT_EQ(recording.Points(n).Size(), 3u);
        EXPECT_EQ(recording.Points(n)[2].X, 0.6);
        EXPECT_EQ(recording.Points(n)[2].Y, 3.0 * (n + 1));
    }
    // 147 samples are waiting, but only 100 are held. The oldest survive: after the three points
    // already stored, index 102 holds sample 103, and samples 104 to 150 are lost for good.
    for (int i = 4; i <= 150; ++i)
        recording.TakeSample(i * 200, {1.0 * i, 0, 0, 0});
    EXPECT_EQ(recording.Flush(false).Appended, 100);
    EXPECT_EQ(recording.Points(0)[102].Y, 103.0);
    EXPECT_EQ(recording.Flush(false).Appended, 0);
}

TEST(ChartRecordingTest, FlushPagesTheAxisOnlyWhenSamplesCame) {
    ChartRecording recording;
    recording.SetDutycycle(1.0);
    // The twentieth sample lies at 20 s, exactly on the window's edge, so this flush appends
    // points without moving the axis.
    for (int i = 1; i <= 20; ++i)
        recording.TakeSample(i * 1000, {});
    EXPECT_FALSE(recording.Flush(false).AxisMoved);
    recording.TakeSample(21000, {});
    const auto flushed = recording.Flush(false);
    EXPECT_EQ(flushed.Appended, 1);
    EXPECT_TRUE(flushed.AxisMoved);
    EXPECT_EQ(recording.Axes.XMin(), 20);

    // This sample is still waiting when Reset comes; the final Flush shows that Reset discards
    // waiting samples as well as stored points.
    recording.TakeSample(22000, {5, 0, 0, 0});
    recording.Reset();
    EXPECT_EQ(recording.Points(0).Size(), 0u);
    EXPECT_EQ(recording.Elapsed(), 0);
    EXPECT_EQ(recording.Axes.XMin(), 0);
    EXPECT_EQ(recording.Flush(false).Appended, 0);
}

// The sampling thread and the GUI side at full speed: every sample that is not
// dropped arrives once, in order.
TEST(ChartRecordingTest, ConcurrentSamplingArrivesOnceAndInOrder) {
    ChartRecording recording;
    std::atomic<bool> done{false};
    std::thread sampler([&] {
        for (int i = 0; i < 20000; ++i)
            recording.TakeSample(i, {static_cast<double>(i), 0, 0, 0});
        done.store(true);
    });
    // done is set after the last TakeSample, so leaving this loop means that no further sample
    // will come. Samples may still be waiting, hence the flushes after the join.
    while (!done.load())
        recording.Flush(false);
    sampler.join();
    recording.Flush(false);
    recording.Flush(false);
    const PointStore& points = recording.Points(0);
    // Without this check an empty store would let both loops below pass without testing anything.
    ASSERT_GT(points.Size(), 0u);
    // Gaps are allowed because samples may be dropped when the flushing side falls behind; a
    // repeated or swapped sample breaks the strict order.
    for (std::size_t i = 1; i < points.Size(); ++i)
        ASSERT_LT(points[i - 1].Y, points[i].Y) << i;
    // Time and value both come from i, so a point joining one sample's time with another's value
    // would be caught.
    for (std::size_t i = 0; i < points.Size(); ++i)
        ASSERT_NEAR(points[i].X * 1000, points[i].Y, 1e-6);
}

} // namespace
} // namespace gaugix
