// The chart's plot with long windows: what it draws from a thinned window against
// what it draws from every point, on grabbed pixels.
#include "chart/chart_axes.h"
#include "chart/chart_recording.h"
#include "chart/point_store.h"
#include "instruments/charts/chart_panel.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace gaugix::testing {
namespace {

const std::vector<uint32_t> kColors = {0x1C46F0, 0x926221, 0x0F8815, 0x4E34A7};

// A plot of the time charts' make, on a window of its own.
struct Plot {
    Plot(int curves, QSize size)
        : panel(&host, std::vector<uint32_t>(kColors.begin(), kColors.begin() + curves)) {
        host.resize(size);
        panel.View()->setGeometry(0, 0, size.width(), size.height());
        host.show();
        QCoreApplication::processEvents();
    }
    void window(double t0, double t1) {
        setAxes(t0, t1);
        panel.ShowExtent(axes);
    }
    void setAxes(double t0, double t1) {
        axes.SetScaleTMax(1e9);
        axes.SetScaleTMin(t0);
        axes.SetScaleTMax(t1);
        axes.SetScaleYMin(-2);
        axes.SetScaleYMax(12);
    }
    // How the plot showed a window before thinning: every point of it.
    void showEveryPoint(int curve, const PointStore& points) {
        const PointStore::Range range = points.Visible(axes.XMin(), axes.XMax());
        QList<QPointF> all;
        for (std::size_t i = range.First; i < range.Last; ++i)
            all.append(QPointF(points[i].X, points[i].Y));
        panel.Series(curve)->replace(all);
    }
    QImage pixels() {
        QCoreApplication::processEvents();
        return panel.View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget host;
    ChartPanel panel;
    ChartAxes axes;
};

// A curve with a slow wave, a fast ripple and lone spikes, one point per `period`.
PointStore curve(double seconds, double period, double phase = 0) {
    PointStore points;
    const auto count = static_cast<std::size_t>(std::lround(seconds / period));
    for (std::size_t i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) * period;
        double y = 5 + 3 * std::sin(t * 0.7 + phase) + 0.8 * std::sin(t * 37);
        if (i % 997 == 500)
            y += 4;
        points.Append({t, y});
    }
    return points;
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

int curvePixels(const QImage& image, uint32_t color) {
    const QRgb rgb = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == rgb;
    return count;
}

// The curve's outline: its highest and lowest pixel in each pixel column (-1 where
// the column has none).
struct Outline {
    std::vector<int> top;
    std::vector<int> bottom;
};
Outline outlineOf(const QImage& image, uint32_t color) {
    const QRgb rgb = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    Outline outline{std::vector<int>(image.width(), -1), std::vector<int>(image.width(), -1)};
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == rgb) {
                if (outline.top[x] < 0)
                    outline.top[x] = y;
                outline.bottom[x] = y;
            }
    return outline;
}

// Pixel columns where `expected`'s curve reaches higher or lower than `drawn`'s does
// in that column and its two neighbours, by more than one pixel (the dots are two
// pixels wide, so a dot of a neighbouring point may stick out by one).
int outlineMisses(const QImage& drawn, const QImage& expected, uint32_t color) {
    const Outline have = outlineOf(drawn, color);
    const Outline want = outlineOf(expected, color);
    int misses = 0;
    for (int x = 1; x + 1 < drawn.width(); ++x) {
        if (want.top[x] < 0)
            continue;
        int top = INT_MAX;
        int bottom = -1;
        for (int near = x - 1; near <= x + 1; ++near) {
            if (have.top[near] < 0)
                continue;
            top = std::min(top, have.top[near]);
            bottom = std::max(bottom, have.bottom[near]);
        }
        if (bottom < 0 || want.top[x] < top - 1 || want.bottom[x] > bottom + 1)
            ++misses;
    }
    return misses;
}

// Windows holding fewer points than two per pixel column: the drawing is the one
// every point gives, pixel for pixel.
TEST(ChartDecimationTest, FewPointsDrawExactlyAsBefore) {
    const struct {
        int curves;
        QSize size;
        double period;
        double t0;
        double t1;
    } cases[] = {
        {1, {288, 188}, 0.2, 0, 20},       // the new time chart's defaults
        {1, {600, 400}, 0.05, 0, 20},      // 400 points on about 550 columns
        {1, {600, 400}, 0.02, 0.51, 20.3}, // edges between points, 990 on ~550 columns
        {4, {288, 188}, 0.05, 10, 25},     // the four-curve chart, 300 points each
    };
    for (const auto& c : cases) {
        std::vector<PointStore> stores;
        for (int n = 0; n < c.curves; ++n)
            stores.push_back(curve(40, c.period, n));
        Plot thinned(c.curves, c.size);
        Plot everyPoint(c.curves, c.size);
        thinned.window(c.t0, c.t1);
        everyPoint.window(c.t0, c.t1);
        for (int n = 0; n < c.curves; ++n) {
            thinned.panel.ShowPoints(n, stores[n], thinned.axes);
            everyPoint.showEveryPoint(n, stores[n]);
        }
        const QImage expected = everyPoint.pixels();
        const QImage drawn = thinned.pixels();
        ASSERT_GT(curvePixels(expected, kColors[0]), 100) << c.period;
        EXPECT_EQ(differingPixels(drawn, expected), 0) << c.period << " " << c.t0;
        EXPECT_EQ(thinned.panel.ShownPointCount(0), everyPoint.panel.ShownPointCount(0));
    }
}

// A window of many points per column gets at most six a column, and the drawing
// still reaches every extreme: its outline is that of every point's drawing. (Inside
// a column it is thinner: the dots of the points left out are missing.)
TEST(ChartDecimationTest, LongWindowsDrawNearlyAsEveryPointWithAFractionOfThem) {
    const struct {
        double period;
        double t0;
        double t1;
    } cases[] = {
        {0.01, 0, 20},  // 2001 points
        {0.001, 0, 20}, // 20001 points
        {0.002, 7.5, 31.3},
    };
    for (const auto& c : cases) {
        const PointStore points = curve(40, c.period);
        Plot thinned(1, {600, 400});
        Plot everyPoint(1, {600, 400});
        thinned.window(c.t0, c.t1);
        everyPoint.window(c.t0, c.t1);
        thinned.panel.ShowPoints(0, points, thinned.axes);
        everyPoint.showEveryPoint(0, points);
        const QImage expected = everyPoint.pixels();
        const QImage drawn = thinned.pixels();
        const int columns = thinned.panel.PlotColumns();
        EXPECT_GT(columns, 500);
        EXPECT_LE(thinned.panel.ShownPointCount(0), 6 * columns + 2);
        const int curve = curvePixels(expected, kColors[0]);
        EXPECT_GT(curve, 5000);
        EXPECT_EQ(outlineMisses(drawn, expected, kColors[0]), 0) << c.period;
        EXPECT_EQ(outlineMisses(expected, drawn, kColors[0]), 0) << c.period;
    }
}

// A noisy signal fills each pixel column from its lowest to its highest value. The
// thinned columns are the plot's own pixel columns, wherever the plot area starts
// and however wide it is, so each column reaches as high and as low as every
// point's drawing does, in the column itself.
TEST(ChartDecimationTest, NoiseFillsEachPixelColumnAsEveryPointDoes) {
    for (const int width : {600, 517}) {
        PointStore noise;
        uint32_t state = 11;
        for (int i = 0; i <= 15000; ++i) {
            state = state * 1664525u + 1013904223u;
            noise.Append({i * 0.002, 1 + static_cast<double>((state >> 8) % 8001) / 1000.0});
        }
        Plot thinned(1, {width, 400});
        Plot everyPoint(1, {width, 400});
        thinned.window(1.3, 29.1);
        everyPoint.window(1.3, 29.1);
        thinned.panel.ShowPoints(0, noise, thinned.axes);
        everyPoint.showEveryPoint(0, noise);
        const Outline have = outlineOf(thinned.pixels(), kColors[0]);
        const Outline want = outlineOf(everyPoint.pixels(), kColors[0]);
        ASSERT_LE(thinned.panel.ShownPointCount(0), 6 * thinned.panel.PlotColumns() + 2);
        // Short of every point's reach by more than a dot's pixel, or beyond it by
        // more than Qt's and our line ends differ (a pixel more).
        int columns = 0;
        int short_ = 0;
        int beyond = 0;
        for (std::size_t x = 0; x < want.top.size(); ++x) {
            if (want.top[x] < 0)
                continue;
            ++columns;
            short_ += have.top[x] < 0 || have.top[x] > want.top[x] + 1 ||
                      have.bottom[x] < want.bottom[x] - 1;
            beyond += have.top[x] >= 0 &&
                      (have.top[x] < want.top[x] - 2 || have.bottom[x] > want.bottom[x] + 2);
        }
        EXPECT_GT(columns, width - 100);
        EXPECT_EQ(short_, 0) << "of " << columns << " columns at width " << width;
        EXPECT_EQ(beyond, 0) << "of " << columns << " columns at width " << width;
    }
}

// Wherever the plot area starts inside a pixel and however wide it is (the fonts
// of the axis labels decide both), the thinned curve reaches as high and as low in
// every pixel column as Qt's own line and dots through every point, out to the
// last column Qt draws in.
TEST(ChartDecimationTest, ThinnedOutlineIsEveryPointsOutlineForAnyPlotGeometry) {
    PointStore noise;
    uint32_t state = 7;
    for (int i = 0; i <= 15000; ++i) {
        state = state * 1664525u + 1013904223u;
        noise.Append({i * 0.002, 1 + static_cast<double>((state >> 8) % 8001) / 1000.0});
    }
    const QRectF areas[] = {
        {40.0, 7.0, 517.0, 300.0},    {40.125, 7.3, 517.0, 300.7},   {40.375, 7.5, 540.25, 290.0},
        {40.5, 7.9, 540.25, 301.3},   {40.625, 6.2, 600.5, 300.0},   {40.875, 7.3, 600.5, 299.6},
        {37.3333, 9.1, 555.7, 280.0}, {52.75, 12.5, 480.125, 260.2},
    };
    for (const QRectF& area : areas) {
        Plot thinned(1, {700, 400});
        Plot everyPoint(1, {700, 400});
        for (Plot* plot : {&thinned, &everyPoint}) {
            plot->panel.Chart()->setPlotArea(area);
            plot->window(1.3, 29.1);
        }
        QCoreApplication::processEvents();
        thinned.panel.ShowPoints(0, noise, thinned.axes);
        everyPoint.showEveryPoint(0, noise);
        ASSERT_EQ(thinned.panel.Chart()->plotArea(), area);
        ASSERT_LE(thinned.panel.ShownPointCount(0), 6 * thinned.panel.PlotColumns() + 2);
        const Outline have = outlineOf(thinned.pixels(), kColors[0]);
        const Outline want = outlineOf(everyPoint.pixels(), kColors[0]);
        // Qt's stroker puts a pixel of its own at some turns of a line, one row
        // beyond the dots; nothing else may differ.
        int columns = 0;
        int differing = 0;
        int byMore = 0;
        for (std::size_t x = 0; x < want.top.size(); ++x) {
            columns += want.top[x] >= 0;
            const int apart = std::max(std::abs(have.top[x] - want.top[x]),
                                       std::abs(have.bottom[x] - want.bottom[x]));
            differing += apart > 0;
            byMore += apart > 1 || (have.top[x] < 0) != (want.top[x] < 0);
        }
        const std::string where = QStringLiteral("plot area at %1, %2 wide")
                                      .arg(area.left())
                                      .arg(area.width())
                                      .toStdString();
        EXPECT_GT(columns, area.width() - 2) << where;
        EXPECT_EQ(byMore, 0) << where;
        EXPECT_LE(differing, 4) << "of " << columns << " columns, " << where;
    }
}

// A plot that grows hands its window over again for its new width: it draws as a
// plot made at that size.
TEST(ChartDecimationTest, NewPlotWidthThinsTheWindowAgain) {
    const PointStore points = curve(40, 0.002);
    Plot grown(1, {300, 200});
    grown.window(0, 30);
    grown.panel.ShowPoints(0, points, grown.axes);
    QCoreApplication::processEvents();
    const int before = grown.panel.ShownPointCount(0);
    EXPECT_LE(before, 6 * grown.panel.PlotColumns() + 2);

    grown.host.resize(700, 400);
    grown.panel.View()->setGeometry(0, 0, 700, 400);
    const QImage drawn = grown.pixels(); // lays the plot out, the new width arrives
    Plot fresh(1, {700, 400});
    fresh.window(0, 30);
    fresh.panel.ShowPoints(0, points, fresh.axes);
    EXPECT_GT(grown.panel.ShownPointCount(0), before);
    EXPECT_EQ(grown.panel.ShownPointCount(0), fresh.panel.ShownPointCount(0));
    EXPECT_EQ(differingPixels(grown.pixels(), fresh.pixels()), 0);
    (void)drawn;
}

// Moving the window with its points draws what a plot showing that window from the
// start draws, for both curve kinds and whether the new window is thinned or not.
TEST(ChartDecimationTest, MovedWindowDrawsAsAFreshOne) {
    for (const int curves : {1, 4}) {
        ChartRecording recording(curves);
        for (int i = 0; i < 6000; ++i) {
            ChartRecording::Values values{};
            for (int n = 0; n < curves; ++n)
                values[n] = 5 + 4 * std::sin(i * 0.01 + n) + (i % 7) * 0.1;
            recording.TakeSample(i * 10, values);
            if (i % 100 == 99)
                recording.Flush(false);
        }
        Plot moved(curves, {400, 250});
        moved.setAxes(0, 20);
        moved.panel.ShowExtentAndPoints(moved.axes, recording);
        for (const auto& [t0, t1] : {std::pair{45.0, 50.0}, std::pair{10.0, 55.0}}) {
            moved.setAxes(t0, t1);
            moved.panel.ShowExtentAndPoints(moved.axes, recording);
            Plot fresh(curves, {400, 250});
            fresh.window(t0, t1);
            for (int n = 0; n < curves; ++n)
                fresh.panel.ShowPoints(n, recording.Points(n), fresh.axes);
            EXPECT_EQ(differingPixels(moved.pixels(), fresh.pixels()), 0) << curves << " " << t0;
            EXPECT_EQ(moved.panel.ShownPointCount(curves - 1),
                      fresh.panel.ShownPointCount(curves - 1));
        }
    }
}

// A thinned window is drawn from a kept image: hiding a curve, a new colour and a
// later window of few points each show at once, with nothing of the old image left.
TEST(ChartDecimationTest, ThinnedCurvesFollowVisibilityColourAndTheNextWindow) {
    std::vector<PointStore> stores;
    stores.push_back(curve(40, 0.002));
    stores.push_back(curve(40, 0.002, 2));
    Plot plot(2, {600, 400});
    plot.window(0, 20);
    for (int n = 0; n < 2; ++n)
        plot.panel.ShowPoints(n, stores[n], plot.axes);
    QImage drawn = plot.pixels();
    EXPECT_GT(curvePixels(drawn, kColors[0]), 5000);
    EXPECT_GT(curvePixels(drawn, kColors[1]), 5000);

    plot.panel.Series(1)->setVisible(false);
    drawn = plot.pixels();
    EXPECT_GT(curvePixels(drawn, kColors[0]), 5000);
    EXPECT_EQ(curvePixels(drawn, kColors[1]), 0);

    plot.panel.Series(1)->setVisible(true);
    constexpr uint32_t kGreen = 0x00C000;
    plot.panel.SetCurveColor(1, kGreen);
    drawn = plot.pixels();
    EXPECT_EQ(curvePixels(drawn, kColors[1]), 0);
    EXPECT_GT(curvePixels(drawn, kGreen), 5000);

    plot.window(10, 10.5); // 250 points
    for (int n = 0; n < 2; ++n)
        plot.panel.ShowPoints(n, stores[n], plot.axes);
    Plot everyPoint(2, {600, 400});
    everyPoint.panel.SetCurveColor(1, kGreen);
    everyPoint.window(10, 10.5);
    for (int n = 0; n < 2; ++n)
        everyPoint.showEveryPoint(n, stores[n]);
    EXPECT_EQ(differingPixels(plot.pixels(), everyPoint.pixels()), 0);
}

} // namespace
} // namespace gaugix::testing
