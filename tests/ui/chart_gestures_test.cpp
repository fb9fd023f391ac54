// The mouse on the time charts: wheel, Ctrl+wheel, left and right dragging and the
// double-click on the run page, the held-back paging while zoomed, nothing of it in
// edit mode, and the readout's line and label. Events go through the window as a
// user's would; the readout is checked on grabbed pixels.
#include "instrument_fixture.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "instruments/charts/chart_gestures.h"
#include "instruments/charts/chart_readout.h"
#include "instruments/charts/multi_time_chart.h"
#include "instruments/charts/time_chart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QImage>
#include <QLineSeries>
#include <QValueAxis>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <functional>
#include <mutex>

namespace gaugix::testing {
namespace {

using MakeChart = std::function<TChartElement*(ElementContext&)>;

struct ChartKind {
    const char* Name;
    MakeChart Make;
};

const std::vector<ChartKind>& chartKinds() {
    static const std::vector<ChartKind> kinds = {
        {"time chart", [](ElementContext& c) { return TGXTimeChart::CreateOnCanvas(c); }},
        {"four-curve chart",
         [](ElementContext& c) { return TGXMultiTimeChart::CreateOnCanvas(c); }},
    };
    return kinds;
}

class ChartGesturesTest : public InstrumentFixture {
protected:
    TChartElement* make(const MakeChart& makeChart) {
        TChartElement* chart = makeChart(context);
        chart->resize(400, 260);
        chart->SetSource("#5"); // also brings the edit overlay to the new size
        // The chart lays out its plot area when the view shows its new size.
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return plot(chart).width() > 300; }));
        return chart;
    }

    static QWidget* viewport(TChartElement* chart) { return chart->Panel().View()->viewport(); }
    // The view shows the scene one to one, so the plot area is in viewport pixels.
    static QRectF plot(TChartElement* chart) { return chart->Panel().Chart()->plotArea(); }
    static QValueAxis* axisX(TChartElement* chart) { return chart->Panel().AxisX(); }
    static QValueAxis* axisY(TChartElement* chart) { return chart->Panel().AxisY(); }

    // The viewport pixel showing a time and a value.
    static QPoint at(TChartElement* chart, double time, double value) {
        const QRectF area = plot(chart);
        const double x = area.left() + (time - axisX(chart)->min()) /
                                           (axisX(chart)->max() - axisX(chart)->min()) *
                                           area.width();
        const double y = area.bottom() - (value - axisY(chart)->min()) /
                                             (axisY(chart)->max() - axisY(chart)->min()) *
                                             area.height();
        return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }

    // A wheel turn as the platform delivers it.
    static void wheel(QWidget* widget, QPoint pos, int delta,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* window = widget->window();
        const QPointF inWindow = widget->mapTo(window, QPointF(pos));
        QWheelEvent event(inWindow, widget->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->windowHandle(), &event);
    }

    // Mouse events as the platform delivers them, to the window, which passes them
    // to the widget under the pointer (or the one holding the pressed button).
    // `pos` is in the pixels of `widget`.
    static QWindow* windowOf(QWidget* widget) { return widget->window()->windowHandle(); }
    static QPoint inWindow(QWidget* widget, QPoint pos) {
        return widget->mapTo(widget->window(), pos);
    }
    static void press(QWidget* widget, Qt::MouseButton button, QPoint pos) {
        QTest::mousePress(windowOf(widget), button, Qt::NoModifier, inWindow(widget, pos));
    }
    static void release(QWidget* widget, Qt::MouseButton button, QPoint pos) {
        QTest::mouseRelease(windowOf(widget), button, Qt::NoModifier, inWindow(widget, pos));
    }
    static void moveTo(QWidget* widget, QPoint pos) {
        QTest::mouseMove(windowOf(widget), inWindow(widget, pos));
    }
    static void click(QWidget* widget, QPoint pos) {
        QTest::mouseClick(windowOf(widget), Qt::LeftButton, Qt::NoModifier, inWindow(widget, pos));
    }
    static void doubleClick(QWidget* widget, QPoint pos) {
        QTest::mouseDClick(windowOf(widget), Qt::LeftButton, Qt::NoModifier, inWindow(widget, pos));
    }
    static void drag(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to) {
        press(widget, button, from);
        moveTo(widget, (from + to) / 2);
        moveTo(widget, to);
        release(widget, button, to);
    }

    void receive(const char* command) {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode(command);
    }

    // Display ticks until the condition holds (or ten seconds passed), the command
    // received before each (the four-curve chart flushes only after a new value).
    bool tickUntil(const std::function<bool()>& condition, const char* command) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > 10000)
                return false;
            receive(command);
            QTest::qWait(5);
            elements.RedrawDisplayElements();
        }
        return true;
    }

    // Records at the shortest period with a window of `window` seconds until the
    // condition holds, then stops and flushes what waits.
    void record(TChartElement* chart, const char* command, double window,
                const std::function<bool()>& until) {
        chart->SetDutycycle(0.01);
        chart->SetScaleTMax(window);
        elements.BuildDependencies(terminal);
        chart->StreamStart();
        ASSERT_TRUE(tickUntil(until, command));
        chart->StreamStop();
        receive(command);
        elements.RedrawDisplayElements();
    }

    static void expectShown(TChartElement* chart, const ChartRange& expected, double tolerance) {
        const ChartRange shown = chart->ShownRange();
        EXPECT_NEAR(shown.XMin, expected.XMin, tolerance);
        EXPECT_NEAR(shown.XMax, expected.XMax, tolerance);
        EXPECT_NEAR(shown.YMin, expected.YMin, tolerance);
        EXPECT_NEAR(shown.YMax, expected.YMax, tolerance);
        // The axes show it too.
        EXPECT_DOUBLE_EQ(axisX(chart)->min(), shown.XMin);
        EXPECT_DOUBLE_EQ(axisX(chart)->max(), shown.XMax);
        EXPECT_DOUBLE_EQ(axisY(chart)->min(), shown.YMin);
        EXPECT_DOUBLE_EQ(axisY(chart)->max(), shown.YMax);
    }
};

struct GestureCase {
    const char* Name;
    // Runs on a chart showing the window 10..30 s and 0..10.
    std::function<void(TChartElement*, QWidget* viewport)> Gesture;
    bool Zoomed;
    ChartRange Expected;
};

// Every gesture on both kinds, starting from the window 10..30 s: a pointer pixel
// stands for a tenth of a second or so, hence the tolerance.
TEST_F(ChartGesturesTest, GesturesSetTheShownRange) {
    using Chart = TChartElement*;
    const std::vector<GestureCase> cases = {
        {"wheel away zooms time around the pointer",
         [](Chart c, QWidget* v) { wheel(v, at(c, 20, 5), 120); },
         true,
         {12, 28, 0, 10}},
        {"two notches at once",
         [](Chart c, QWidget* v) { wheel(v, at(c, 15, 5), 240); },
         true,
         {11.8, 24.6, 0, 10}},
        {"wheel towards zooms time out",
         [](Chart c, QWidget* v) { wheel(v, at(c, 20, 5), -120); },
         true,
         {7.5, 32.5, 0, 10}},
        {"zooming out stops at the whole recording since 0",
         [](Chart c, QWidget* v) {
             wheel(v, at(c, 20, 5), -120);
             wheel(v, at(c, 20, 5), -120);
         },
         true,
         {0, 30, 0, 10}},
        {"Ctrl+wheel zooms the value axis around the pointer",
         [](Chart c, QWidget* v) { wheel(v, at(c, 20, 2.5), 120, Qt::ControlModifier); },
         true,
         {10, 30, 0.5, 8.5}},
        {"left drag zooms into the rectangle",
         [](Chart c, QWidget* v) { drag(v, Qt::LeftButton, at(c, 24, 2), at(c, 14, 8)); },
         true,
         {14, 24, 2, 8}},
        {"a rectangle beyond the plot area ends at its edge",
         [](Chart c, QWidget* v) { drag(v, Qt::LeftButton, at(c, 14, 8), at(c, 34, -3)); },
         true,
         {14, 30, 0, 8}},
        {"a click is no rectangle",
         [](Chart c, QWidget* v) { drag(v, Qt::LeftButton, at(c, 14, 8), at(c, 14, 8)); },
         false,
         {10, 30, 0, 10}},
        {"right drag pans with the pointer",
         [](Chart c, QWidget* v) { drag(v, Qt::RightButton, at(c, 20, 5), at(c, 15, 7)); },
         true,
         {15, 35, -2, 8}},
        {"a right click is no pan",
         [](Chart c, QWidget* v) { drag(v, Qt::RightButton, at(c, 20, 5), at(c, 20, 5)); },
         false,
         {10, 30, 0, 10}},
        {"pan after zoom moves the zoomed range",
         [](Chart c, QWidget* v) {
             wheel(v, at(c, 20, 5), 120);
             drag(v, Qt::RightButton, at(c, 20, 5), at(c, 24, 5));
         },
         true,
         {8, 24, 0, 10}},
        {"double-click returns to the live window",
         [](Chart c, QWidget* v) {
             wheel(v, at(c, 20, 5), 120);
             wheel(v, at(c, 20, 5), 120, Qt::ControlModifier);
             drag(v, Qt::RightButton, at(c, 20, 5), at(c, 24, 3));
             doubleClick(v, at(c, 20, 5));
         },
         false,
         {10, 30, 0, 10}},
    };
    for (const ChartKind& kind : chartKinds()) {
        for (const GestureCase& c : cases) {
            SCOPED_TRACE(std::string(kind.Name) + ": " + c.Name);
            TChartElement* chart = make(kind.Make);
            chart->SetScaleTMin(10);
            chart->SetScaleTMax(30);
            const double tolerance = 1.5 * 20 / plot(chart).width();
            c.Gesture(chart, viewport(chart));
            EXPECT_EQ(chart->IsZoomed(), c.Zoomed);
            expectShown(chart, c.Expected, tolerance);
            chart->Destroy();
        }
    }
}

// While zoomed the chart holds still and the pages are counted; recording goes on
// without a gap, and the double-click shows the page of the running time at once.
TEST_F(ChartGesturesTest, ZoomedChartHoldsStillWhileRecordingGoesOnAndCatchesUpOnReturn) {
    for (const ChartKind& kind : chartKinds()) {
        SCOPED_TRACE(kind.Name);
        TChartElement* chart = make(kind.Make);
        const ChartRecording& recording = chart->Recording();
        const PointStore& points = recording.Points(0);
        chart->SetDutycycle(0.01);
        chart->SetScaleTMax(0.2);
        elements.BuildDependencies(terminal);
        chart->StreamStart();
        ASSERT_TRUE(tickUntil([&] { return points.Size() > 10; }, "#5F2;"));

        wheel(viewport(chart), at(chart, 0.1, 5), 120);
        ASSERT_TRUE(chart->IsZoomed());
        const ChartRange zoomed = chart->ShownRange();
        // Zoomed ends are seldom round; the ticks are.
        EXPECT_EQ(axisX(chart)->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(axisX(chart)->tickAnchor(), 0);
        EXPECT_DOUBLE_EQ(axisX(chart)->tickInterval(), 0.05); // 0.16 s in 5 divisions
        ASSERT_TRUE(tickUntil([&] { return recording.Elapsed() > 0.7; }, "#5F2;"));
        chart->StreamStop();
        receive("#5F2;");
        elements.RedrawDisplayElements();

        EXPECT_TRUE(chart->IsZoomed());
        EXPECT_EQ(chart->ShownRange(), zoomed);
        const PointStore::Range inZoom = points.Visible(zoomed.XMin, zoomed.XMax);
        EXPECT_EQ(chart->Panel().Series(0)->count(), static_cast<int>(inZoom.Last - inZoom.First));
        EXPECT_EQ(axisX(chart)->min(), zoomed.XMin);
        EXPECT_EQ(recording.Axes.XMin(), 0);           // the live window has not paged
        EXPECT_GE(recording.Axes.PendingShift(), 0.4); // but counted its pages
        // Every sample is kept: one point per period.
        EXPECT_EQ(points.Size(), static_cast<std::size_t>(std::lround(recording.Elapsed() / 0.01)));

        doubleClick(viewport(chart), at(chart, zoomed.XMin, 5));
        EXPECT_FALSE(chart->IsZoomed());
        EXPECT_EQ(axisX(chart)->tickType(), QValueAxis::TicksFixed);
        EXPECT_EQ(recording.Axes.PendingShift(), 0);
        EXPECT_LE(axisX(chart)->min(), recording.Elapsed());
        EXPECT_GE(axisX(chart)->max(), recording.Elapsed());
        EXPECT_NEAR(axisX(chart)->max() - axisX(chart)->min(), 0.2, 1e-9);
        chart->Destroy();
    }
}

// Zoomed out as far as it goes, the chart shows every page recorded since the
// last reset; "Werte löschen" and a window setter end the zoom.
TEST_F(ChartGesturesTest, ZoomedOutTheWholeRecordingShowsAndResetEndsTheZoom) {
    TChartElement* chart = make(chartKinds()[0].Make);
    const PointStore& points = chart->Recording().Points(0);
    record(chart, "#5F4;", 0.2, [&] { return chart->Recording().Elapsed() > 0.65; });
    ASSERT_GT(axisX(chart)->min(), 0.5);
    const int pagePoints = chart->Panel().Series(0)->count();
    ASSERT_LT(pagePoints, static_cast<int>(points.Size()));

    for (int turn = 0; turn < 8; ++turn)
        wheel(viewport(chart), at(chart, axisX(chart)->min() + 0.1, 5), -120);
    EXPECT_EQ(axisX(chart)->min(), 0);
    EXPECT_EQ(axisX(chart)->max(), chart->Recording().Axes.XMax());
    EXPECT_EQ(chart->Panel().Series(0)->count(), static_cast<int>(points.Size()));

    chart->ResetValue();
    EXPECT_FALSE(chart->IsZoomed());
    expectShown(chart, {0, 0.2, 0, 10}, 0);

    wheel(viewport(chart), at(chart, 0.1, 5), 120);
    ASSERT_TRUE(chart->IsZoomed());
    chart->SetScaleTMax(2);
    EXPECT_FALSE(chart->IsZoomed());
    expectShown(chart, {0, 2, 0, 10}, 0);
}

// In edit mode the edit layer takes the mouse: a click marks the instrument, and
// neither the wheel nor dragging nor moving touches the chart.
TEST_F(ChartGesturesTest, EditModeMarksTheInstrumentAndNeverZooms) {
    auto& editPanel = *new TEditPanel(canvas, elements, nullptr); // the canvas owns it
    context.EditPanel = &editPanel;
    for (const ChartKind& kind : chartKinds()) {
        SCOPED_TRACE(kind.Name);
        TChartElement* chart = make(kind.Make);
        editPanel.SetEditMode(true);
        QWidget* v = viewport(chart);
        wheel(v, at(chart, 10, 5), 120);
        wheel(v, at(chart, 10, 5), 120, Qt::ControlModifier);
        drag(v, Qt::RightButton, at(chart, 10, 5), at(chart, 5, 3));
        moveTo(v, at(chart, 12, 5));
        click(v, at(chart, 12, 5));
        EXPECT_TRUE(editPanel.IsMarked(chart));
        EXPECT_FALSE(chart->Gestures().Readout().Showing());
        // Even what reaches the view itself is left alone.
        QWheelEvent direct(QPointF(at(chart, 10, 5)), QPointF(), QPoint(), QPoint(0, 120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &direct);
        EXPECT_FALSE(chart->IsZoomed());
        expectShown(chart, {0, 20, 0, 10}, 0);

        editPanel.UnmarkAll();
        editPanel.SetEditMode(false);
        wheel(v, at(chart, 10, 5), 120);
        EXPECT_TRUE(chart->IsZoomed());
        chart->Destroy();
    }
}

struct SeparatorCase {
    char Separator;
    const char* Value;
};

// The readout names the nearest recorded point's time and value in the system's
// decimal separator, and draws its line there over the plot.
TEST_F(ChartGesturesTest, ReadoutShowsTheNearestPointWithTheSystemsSeparator) {
    for (const SeparatorCase& c : {SeparatorCase{',', "2,5"}, SeparatorCase{'.', "2.5"}}) {
        SCOPED_TRACE(c.Separator);
        SetDecimalSeparator(c.Separator);
        TChartElement* chart = make(chartKinds()[0].Make);
        const PointStore& points = chart->Recording().Points(0);
        record(chart, "#5F2,5;", 1, [&] { return chart->Recording().Elapsed() > 0.35; });
        ASSERT_EQ(axisX(chart)->min(), 0);
        QWidget* v = viewport(chart);
        const QImage before = chart->Panel().View()->grab().toImage();

        // Between two grid lines, away from the curve at 2,5.
        const QPoint pointer = at(chart, 0.3, 5);
        moveTo(v, pointer);
        const ChartReadout& readout = chart->Gestures().Readout();
        ASSERT_TRUE(readout.Showing());
        const QRectF area = plot(chart);
        const double pointerTime = (pointer.x() - area.left()) / area.width(); // window 0..1
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < points.Size(); ++i)
            if (std::abs(points[i].X - pointerTime) < std::abs(points[nearest].X - pointerTime))
                nearest = i;
        std::string time = std::to_string(points[nearest].X); // "0.310000"
        time.erase(time.find_last_not_of('0') + 1);
        if (time.back() == '.')
            time.pop_back();
        std::replace(time.begin(), time.end(), '.', c.Separator);
        EXPECT_EQ(readout.Text().toStdString(), time + " s\n" + c.Value);
        EXPECT_NEAR(readout.LineX(), at(chart, points[nearest].X, 5).x(), 1);

        const QImage shown = chart->Panel().View()->grab().toImage();
        const QColor lineColor = ToQColor(ChartReadout::kLineColor);
        const QColor plotColor = ToQColor(ChartPanel::kBackColor);
        for (double share : {0.3, 0.5, 0.7}) {
            const int y = static_cast<int>(area.top() + share * area.height());
            EXPECT_EQ(before.pixelColor(readout.LineX(), y), plotColor) << y;
            EXPECT_EQ(shown.pixelColor(readout.LineX(), y), lineColor) << y;
        }
        // The label sits right of the line at the top of the plot.
        const int top = static_cast<int>(std::ceil(area.top()));
        EXPECT_EQ(shown.pixelColor(readout.LineX() + 5, top + 5),
                  ToQColor(ChartReadout::kLabelColor));

        // Off the plot area the readout goes.
        moveTo(v, QPoint(2, 2));
        EXPECT_FALSE(readout.Showing());
        const QImage after = chart->Panel().View()->grab().toImage();
        EXPECT_EQ(after.pixelColor(readout.LineX(), static_cast<int>(area.center().y())),
                  plotColor);
        chart->Destroy();
    }
}

// The four-curve chart reads every shown curve at the same firing; a curve made
// inactive leaves the label.
TEST_F(ChartGesturesTest, ReadoutListsEveryVisibleCurveOfTheFourCurveChart) {
    auto* chart = static_cast<TGXMultiTimeChart*>(make(chartKinds()[1].Make));
    record(chart, "#5F1;", 1, [&] { return chart->Recording().Points(0).Size() > 10; });
    QWidget* v = viewport(chart);
    const QPoint pointer = at(chart, 0.05, 5);
    moveTo(v, pointer);
    const QString all = chart->Gestures().Readout().Text();
    EXPECT_TRUE(all.endsWith(QStringLiteral(" s\n1\n3\n5\n7"))) << all.toStdString();

    chart->SetActive(3, false);
    moveTo(v, pointer + QPoint(1, 0));
    const QString three = chart->Gestures().Readout().Text();
    EXPECT_TRUE(three.endsWith(QStringLiteral(" s\n1\n3\n7"))) << three.toStdString();
}

} // namespace
} // namespace gaugix::testing
