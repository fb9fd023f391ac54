// The time chart and the four-curve chart as instruments: defaults, caption and
// layout, listings, sections, and recordings made through the real decoder, the
// sampling thread (at a short period) and the display tick.
#include "instrument_fixture.h"

#include "elements/frame_shape.h"
#include "instruments/charts/multi_time_chart.h"
#include "instruments/charts/time_chart.h"
#include "instruments/text_measure.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_text_entries.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>

#include <mutex>

namespace gaugix::testing {
namespace {

// Describes a kind's property rows in panel order. Callers compare the whole vector, so an added,
// missing or moved row fails, and the fixed indices they pass to Entries afterwards rest on that
// same order.
std::vector<std::string> rowsOf(int kind) {
    std::vector<std::string> rows;
    for (TEEEintrag* entry : TPropertyEditor::Listing(kind)->Entries)
        rows.push_back(describe(entry));
    return rows;
}

// Creates one time chart before each test. The helpers drive it from both ends: receive pushes
// commands through the decoder, and tickUntil runs the display ticks that move samples into the
// chart.
class TimeChartTest : public InstrumentFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the chart is created on the context it provides.
        InstrumentFixture::SetUp();
        chart = TGXTimeChart::CreateOnCanvas(context);
    }
    // Holds DecodeLock for the whole decode, because a chart's sampling thread may be running
    // while the test feeds its command.
    void receive(const char* command) {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode(command);
    }
    // Display ticks until the condition holds (or ten seconds passed).
    bool tickUntil(const std::function<bool()>& condition) {
        QElapsedTimer clock;
        clock.start();
        // The condition is tested before the first tick, so one that already holds returns true
        // without redrawing anything.
        while (!condition()) {
            // Gives up with false so that the ASSERT_TRUE around the call ends the test instead of
            // hanging it when no samples arrive.
            if (clock.elapsed() > 10000)
                return false;
            // qWait keeps Qt events running during the pause, which a plain sleep would not do.
            QTest::qWait(5);
            elements.RedrawDisplayElements();
        }
        return true;
    }
    // Takes the common chart base, so the single-curve and the four-curve tests can both use it.
    static QValueAxis* axisX(TChartElement* c) { return c->Panel().AxisX(); }
    static QValueAxis* axisY(TChartElement* c) { return c->Panel().AxisY(); }

    // A plain pointer that is not reset when the element is destroyed by other means. Tests that
    // call DestroyAll must fetch the new chart from elements.Elements.
    TGXTimeChart* chart = nullptr;
};

TEST_F(TimeChartTest, NewChartHasItsDefaults) {
    EXPECT_EQ(chart->Kind, kTimeChart);
    EXPECT_EQ(chart->size(), QSize(300, 200));
    EXPECT_TRUE(chart->IsDisplay);
    EXPECT_TRUE(chart->Streams);
    EXPECT_EQ(chart->Input.InputKind, kInputExpression);
    EXPECT_EQ(chart->GetBckGndColor(), 0xF0F0F0u);
    EXPECT_EQ(chart->GetDutycycle(), 0.2);
    // The sampling period is set in seconds but the recording counts in milliseconds: 0.2 s gives
    // 200.
    EXPECT_EQ(chart->Recording().IntervalMs(), 200);
    EXPECT_EQ(axisX(chart)->min(), 0);
    EXPECT_EQ(axisX(chart)->max(), 20);
    EXPECT_EQ(axisY(chart)->min(), 0);
    EXPECT_EQ(axisY(chart)->max(), 10);
    for (QValueAxis* axis : {axisX(chart), axisY(chart)}) {
        // Qt counts the tick marks including both ends, so n divisions need n + 1 ticks.
        EXPECT_EQ(axis->tickCount(), 6); // five divisions
        EXPECT_EQ(axis->labelsFont().family(), "Arial");
        EXPECT_EQ(axis->labelsFont().pointSize(), 10);
        EXPECT_EQ(axis->gridLinePen().color(), QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(axis->gridLinePen().style(), Qt::SolidLine);
        EXPECT_FALSE(axis->isTitleVisible());
    }
    QChart* qchart = chart->Panel().Chart();
    EXPECT_EQ(qchart->backgroundBrush().color(), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(qchart->plotAreaBackgroundBrush().color(), QColor(0xFF, 0xFF, 0xFF));
    QLineSeries* series = chart->Panel().Series(0);
    // Colour numbers hold blue in the high byte and red in the low one: 0x1C46F0 is red F0, green
    // 46, blue 1C, the reverse of QColor's argument order.
    EXPECT_EQ(series->pen().color(), QColor(0xF0, 0x46, 0x1C)); // $1C46F0
    EXPECT_EQ(series->brush().color(), QColor(0xF0, 0x46, 0x1C));
    EXPECT_TRUE(series->pointsVisible());
    EXPECT_EQ(series->markerSize(), 2);
    EXPECT_EQ(series->count(), 0);
    // The label already carries a text while hidden, so visibility and text are checked
    // separately.
    EXPECT_FALSE(chart->CaptionLabel()->isVisible());
    EXPECT_EQ(chart->CaptionLabel()->text(), "name");
    // Without a caption the view fills the inside of the 6 pixel frame: 300 - 2*6 = 288 wide and
    // 200 - 2*6 = 188 high.
    EXPECT_EQ(chart->Panel().View()->geometry(), QRect(6, 6, 288, 188));
    EXPECT_FALSE(chart->IsZoomed());
}

TEST_F(TimeChartTest, CaptionLineAndLayoutFollowTheShowFlags) {
    chart->SetDenom("Temp");
    chart->SetSource("#5");
    chart->SetUnit("°C und noch mehr");
    // The limit counts characters, not bytes: the degree sign takes two bytes in UTF-8, yet nine
    // more characters still fit after it.
    EXPECT_EQ(chart->GetUnit(), "°C und noc"); // ten characters
    chart->SetUnit("°C");
    const struct {
        bool name, unit, source;
        const char* caption;
    } cases[] = {
        {true, true, true, "Temp in °C =#5"},
        {true, false, false, "Temp"},
        {false, true, false, " in °C"},
        {false, false, true, " =#5"},
    };
    // The expected height is measured from the label's own font, so the geometry below holds
    // whatever font metrics the machine has.
    const int h = TextHeightOf(chart->CaptionLabel()->font());
    for (const auto& c : cases) {
        chart->SetShowName(c.name);
        chart->SetShowUnit(c.unit);
        chart->SetShowSource(c.source);
        EXPECT_EQ(chart->CaptionLabel()->text().toStdString(), c.caption);
        EXPECT_TRUE(chart->CaptionLabel()->isVisible());
        EXPECT_EQ(chart->CaptionHeight(), h);
        // The caption starts at 12 and is 282 wide, so it ends at 294, the inner edge of the right
        // frame side.
        EXPECT_EQ(chart->CaptionLabel()->geometry(), QRect(12, 9, 282, h));
        // The view moves down by the caption height plus 5. With h = 16 it starts at 27 and is 166
        // high, ending at 193, one pixel above the inner frame edge at 194.
        EXPECT_EQ(chart->Panel().View()->geometry(), QRect(6, 6 + h + 5, 288, 200 - 12 - h - 6));
    }
    // With the last flag cleared the caption must give its space back, not just turn invisible,
    // hence the height of 0.
    chart->SetShowSource(false);
    chart->SetShowUnit(false);
    chart->SetShowName(false);
    EXPECT_FALSE(chart->CaptionLabel()->isVisible());
    EXPECT_EQ(chart->CaptionHeight(), 0);
    // The new frame width and the new element width both enter the result: 400 - 2*2 = 396 and 200
    // - 2*2 = 196.
    chart->SetFrameWidth(2);
    chart->SetWidthChecked(400);
    EXPECT_EQ(chart->Panel().View()->geometry(), QRect(2, 2, 396, 196));
}

TEST_F(TimeChartTest, SettersClampThePeriodAndKeepTheWindowWidth) {
    // A period outside 0.01 to 60 seconds is moved to the nearer limit rather than refused, so 0
    // becomes 0.01 and 100 becomes 60.
    chart->SetDutycycle(0);
    EXPECT_EQ(chart->GetDutycycle(), 0.01);
    chart->SetDutycycle(100);
    EXPECT_EQ(chart->GetDutycycle(), 60);
    // The default window runs from 0 to 20. A minimum of 30 would lie beyond the maximum, so the
    // maximum moves along and keeps the width: 30 + 20 = 50.
    chart->SetScaleTMin(30);
    EXPECT_EQ(chart->GetScaleTMax(), 50);
    EXPECT_EQ(axisX(chart)->min(), 30);
    EXPECT_EQ(axisX(chart)->max(), 50);
    // The same rule from the other end: the value window was 10 wide, so a maximum of -4 pulls the
    // minimum down to -4 - 10 = -14.
    chart->SetScaleYMax(-4);
    EXPECT_EQ(chart->GetScaleYMin(), -14);
    EXPECT_EQ(axisY(chart)->min(), -14);
    chart->SetDivisionsX(10);
    chart->SetDivisionsY(0);
    EXPECT_EQ(axisX(chart)->tickCount(), 11);
    EXPECT_EQ(axisY(chart)->tickCount(), 2); // at least one division is drawn
    EXPECT_EQ(chart->GetDivisionsY(), 0);    // but the setting is kept as given
    // Curve numbers in the setters start at 1 while the panel's series start at 0, so curve 1 is
    // Series(0). 0x0000FF is pure red in this byte order.
    chart->SetCurveColor(1, 0x0000FF);
    EXPECT_EQ(chart->Panel().Series(0)->pen().color(), QColor(0xFF, 0, 0));
    chart->SetCurveBackColor(0x00FF00);
    EXPECT_EQ(chart->Panel().Chart()->plotAreaBackgroundBrush().color(), QColor(0, 0xFF, 0));
    // One setting colours two things, the chart's background and the frame shape behind it, and
    // both have to follow.
    chart->SetBckGndColor(0x0000FF);
    EXPECT_EQ(chart->Panel().Chart()->backgroundBrush().color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(chart->Frame()->BrushColor(), 0x0000FFu);
}

TEST_F(TimeChartTest, ListingHasTheRowsInOrder) {
    const std::vector<std::string> expected = {
        "TEEETitel Zeitdiagramm",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen",
        "TEEEEingangUAuswahl Eingang|Zeigen|=",
        "TEEEZeichenUAuswahl Einheit|Zeigen",
        "TEEELinie",
        "TEEEIntPaar Position|X =|Y =",
        "TEEEIntPaar Abmaße|Breite|Höhe",
        "TEEELinie",
        "TEEERealFeld Abtastperiode/Sek",
        "TEEELinie",
        "TEEERealPaar Zeitskala X|Min|Max",
        "TEEERealPaar Werteskala Y|Min|Max",
        "TEEELinie",
        "TEEEIntPaar Skalenteilung|Zeit X|Wert Y",
        "TEEELinie",
        "TEEEFarbe Hintergrundfarbe",
        "TEEEFarbe Kurvenhintergrund",
        "TEEEFarbe Farbe Messkurve",
        "TEEEFarbe Rahmenfarbe",
        "TEEEIntFeld Rahmenbreite",
        "TEEELinie",
        "TEEEBeschreibung",
    };
    EXPECT_EQ(rowsOf(kTimeChart), expected);
    // The description is the last of the 23 rows. A row inserted above it shifts this index, and
    // the cast then gives null instead of the description.
    auto* description =
        dynamic_cast<TEEEBeschreibung*>(TPropertyEditor::Listing(kTimeChart)->Entries[22]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 180);
    EXPECT_EQ(description->Text(),
              "Zeichnet Zahlenwerte (\"F\") auf, die sich aus der in Eingang definierten "
              "Berechnungsvorschrift bestimmen. Die Aufzeichnung erfolgt in Intervallen "
              "definiert in \"Abtastperiode\" (in Sekunden) aus dem internen Speicher, es ist "
              "keine Aktualisierung über den Eingang in gleichem Maße erforderlich.\r\nBsp: "
              "Eingang \"#5\" führt mit Befehl \"#5F12,3;\" zur Aufzeichnung von \"12,3\"");
}

TEST_F(TimeChartTest, SectionIsWrittenInKeyOrderAndReadsBackTheSame) {
    // Compares the complete text of an untouched chart, so a changed default, a renamed key or a
    // different key order shows up here.
    EXPECT_EQ(SaveAll(), "GXTIMECHART\r\ndenom \"\"\r\nsource \"\"\r\nunit \"\"\r\n"
                         "position x=0 y=0\r\nsize x=300 y=200\r\nshowName false\r\n"
                         "showSource false\r\nshowUnit false\r\ndutycycle 0,2\r\n"
                         "scaleTMin 0\r\nscaleTMax 20\r\nscaleYMin 0\r\nscaleYMax 10\r\n"
                         "spacing x=5 y=5\r\nbckGndColor $00F0F0F0\r\n"
                         "curveBackColor $00FFFFFF\r\ncurveColor $001C46F0\r\n"
                         "frameColor $00C0C0C0\r\nframewidth 6\r\n");
    // Fractions such as 0.05 and -2.5 have to survive saving and loading under either decimal
    // separator.
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        // Fetched anew in each round, because DestroyAll below removes the chart of the round
        // before. The second round therefore starts from the chart loaded in the first.
        auto* c = dynamic_cast<TGXTimeChart*>(elements.Elements[0]);
        ASSERT_NE(c, nullptr);
        c->SetDenom("Druck");
        c->SetSource("#7*2");
        c->SetUnit("bar");
        c->SetShowName(true);
        c->SetShowUnit(true);
        c->SetDutycycle(0.05);
        c->SetScaleTMin(100); // right of the default window: loads only in key order
        c->SetScaleTMax(160);
        c->SetScaleYMin(-2.5);
        c->SetDivisionsX(6);
        c->SetCurveColor(1, 0x123456);
        const std::string saved = SaveAll();
        // The minimum has to be written directly before the maximum, since the order of these keys
        // matters when they are read back.
        EXPECT_NE(saved.find("scaleTMin 100\r\nscaleTMax 160\r\n"), std::string::npos);
        elements.DestroyAll();
        Load(saved);
        ASSERT_EQ(elements.Elements.size(), 1u);
        EXPECT_EQ(SaveAll(), saved);
        c = dynamic_cast<TGXTimeChart*>(elements.Elements[0]);
        ASSERT_NE(c, nullptr);
        // Checks the drawn axis as well as the saved text, as a loaded window must also reach the
        // chart on the screen.
        EXPECT_EQ(axisX(c)->min(), 100);
        EXPECT_EQ(axisX(c)->max(), 160);
        TGXElement* copy = c->Clone();
        ASSERT_NE(copy, nullptr);
        // Saving just the copy must give the original's section, position included, so a clone is
        // not shifted or renamed.
        EXPECT_EQ(Save({copy}), saved);
        copy->Destroy();
    }
}

// The chart at its shortest period, fed through the decoder: samples arrive in
// time order with the latest value, the chart holds only the shown window (and one
// point each side), stop and start carry the time on, reset starts at 0.
TEST_F(TimeChartTest, RecordsTheLatestValueAtEverySampleAndShowsOnlyTheWindow) {
    chart->SetSource("#5");
    chart->SetDutycycle(0.01);
    chart->SetScaleTMax(0.2); // a window of 0.2 s pages on quickly
    // Comes after the source is set and before the first command, so that a value on channel 5
    // finds its way to this chart.
    elements.BuildDependencies(terminal);
    const ChartRecording& recording = chart->Recording();

    chart->StreamStart();
    // Long enough for several samples at the 0.01 s period, so the empty store below is not merely
    // a sampler that had no time to run.
    QTest::qWait(100);
    elements.RedrawDisplayElements();
    EXPECT_EQ(recording.Points(0).Size(), 0u); // before any value the tick leaves it alone
    receive("#5F3;");
    // Waits for more than 0.5 s of recorded time, over two windows of 0.2 s, and for the axis to
    // have left its first page. Without both, the paging checks below would prove nothing.
    ASSERT_TRUE(tickUntil([&] { return recording.Elapsed() > 0.5 && axisX(chart)->min() > 0; }));
    chart->StreamStop();
    // Sampling has stopped, so these ticks bring store, axis and series to one common state before
    // they are compared.
    elements.RedrawDisplayElements();
    elements.RedrawDisplayElements();

    // A reference to the live store, not a copy: the sizes read through it further down include
    // points added after the restart and show the reset.
    const PointStore& points = recording.Points(0);
    ASSERT_GT(points.Size(), 10u);
    // Equal neighbouring times are allowed; a step backwards is not.
    for (std::size_t i = 1; i < points.Size(); ++i)
        ASSERT_LE(points[i - 1].X, points[i].X) << i;
    EXPECT_EQ(points[points.Size() - 1].Y, 3.0);
    // Paged by whole windows of 0.2 s.
    const double xMin = axisX(chart)->min();
    // A window from 0.4 to 0.6 gives the ratio 2. The tolerance is needed because 0.2 has no exact
    // binary form and the quotient may miss the whole number slightly.
    EXPECT_NEAR(xMin / 0.2, std::round(xMin / 0.2), 1e-9);
    EXPECT_NEAR(axisX(chart)->max() - xMin, 0.2, 1e-9);
    // The range is half open, so Last - First is the number of points the series must hold. As the
    // recording is longer than one window, that is fewer than the store has.
    const PointStore::Range range = points.Visible(xMin, axisX(chart)->max());
    EXPECT_EQ(chart->Panel().Series(0)->count(), static_cast<int>(range.Last - range.First));
    EXPECT_LT(chart->Panel().Series(0)->count(), static_cast<int>(points.Size()));
    // A page that has just turned may still be empty, and at(0) on an empty series would be out of
    // range.
    if (chart->Panel().Series(0)->count() > 0) {
        EXPECT_EQ(chart->Panel().Series(0)->at(0).x(), points[range.First].X);
    }

    // Stopped: the time goes on from where it stopped.
    const double lastTime = points[points.Size() - 1].X;
    const std::size_t before = points.Size();
    // The pause is longer than the 0.2 s allowed below. Had the clock run on while stopped, the
    // gap would be at least 0.3 and the check would fail.
    QTest::qWait(300);
    chart->StreamStart();
    ASSERT_TRUE(tickUntil([&] { return points.Size() > before; }));
    chart->StreamStop();
    EXPECT_LT(points[before].X - lastTime, 0.2); // not the 0.3 s of the pause

    // A window setter shows the configured window at once, with its points.
    chart->SetScaleTMin(0);
    // There is no display tick between the setter and this check, so the setter itself has to
    // refill the series.
    EXPECT_EQ(axisX(chart)->min(), 0);
    const PointStore::Range first = points.Visible(0, 0.2);
    EXPECT_EQ(chart->Panel().Series(0)->count(), static_cast<int>(first.Last - first.First));
    // A 0.01 s period would ideally give about 20 points in this window; asking for more than 5
    // leaves room for a slow machine.
    EXPECT_GT(first.Last - first.First, 5u);

    chart->ResetValue();
    EXPECT_EQ(points.Size(), 0u);
    EXPECT_EQ(recording.Elapsed(), 0);
    EXPECT_EQ(axisX(chart)->min(), 0);
    EXPECT_NEAR(axisX(chart)->max(), 0.2, 1e-12);
    EXPECT_EQ(chart->Panel().Series(0)->count(), 0);
    EXPECT_EQ(chart->Value(), 3.0); // the value is not touched
    chart->StreamStart();
    // No command is sent after the reset. The new points come from the value 3 that the reset left
    // in place.
    ASSERT_TRUE(tickUntil([&] { return points.Size() > 0; }));
    chart->StreamStop();
    EXPECT_LT(points[0].X, 0.2); // time starts near 0 again
}

TEST_F(TimeChartTest, ChartGoingAwayWhileSamplingStopsItsThreadFirst) {
    chart->SetDutycycle(0.01);
    chart->StreamStart();
    QTest::qWait(50);
    // StreamStop is not called first, so Destroy has to end the running sampling itself.
    chart->Destroy();
    auto* other = TGXMultiTimeChart::CreateOnCanvas(context);
    other->SetDutycycle(0.01);
    other->StreamStart();
    QTest::qWait(50);
    delete other; // not through Destroy: its inputs still leave the channel lists
    // Nothing is compared here. Rebuilding the lists and decoding a value for channel 5 would run
    // into an input of a deleted chart if one were still registered, so reaching the end is the
    // result.
    elements.BuildDependencies(terminal);
    receive("#5F1;");
}

// Reuses the helpers of the single-chart fixture but swaps its element for a four-curve chart.
class MultiTimeChartTest : public TimeChartTest {
protected:
    void SetUp() override {
        TimeChartTest::SetUp();
        // Removed so that the new chart is the sole element: the section tests read it as
        // Elements[0] and expect SaveAll to write one section. The pointer is cleared because its
        // object is gone.
        chart->Destroy();
        chart = nullptr;
        multi = TGXMultiTimeChart::CreateOnCanvas(context);
    }
    TGXMultiTimeChart* multi = nullptr;
};

TEST_F(MultiTimeChartTest, NewChartHasFourInputsCurvesAndColours) {
    EXPECT_EQ(multi->Kind, kMultiTimeChart);
    EXPECT_EQ(multi->size(), QSize(300, 200));
    EXPECT_EQ(elements.Elements.size(), 1u); // the extra inputs are no elements
    const char* sources[] = {"#5", "#5+2", "#5+4", "#5+6"};
    const QColor colors[] = {QColor(0xF0, 0x46, 0x1C), QColor(0x21, 0x62, 0x92),
                             QColor(0x15, 0x88, 0x0F), QColor(0xA7, 0x34, 0x4E)};
    std::vector<ElementInput*> inputs;
    // Collects in channel order, which lets the loop below pair input n with entry n - 1, series n
    // - 1 and colour n - 1.
    multi->CollectInputs(inputs);
    ASSERT_EQ(inputs.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(multi->GetInput(n), sources[n - 1]);
        EXPECT_EQ(inputs[n - 1]->Source, sources[n - 1]);
        EXPECT_EQ(inputs[n - 1]->Owner, multi);
        EXPECT_TRUE(multi->GetActive(n));
        EXPECT_EQ(multi->Panel().Series(n - 1)->pen().color(), colors[n - 1]);
        EXPECT_EQ(multi->Panel().Series(n - 1)->markerSize(), 2);
    }
    EXPECT_EQ(multi->Panel().Chart()->series().size(), 4);
    EXPECT_EQ(axisX(multi)->max(), 20);
    EXPECT_EQ(multi->GetDutycycle(), 0.2);
}

TEST_F(MultiTimeChartTest, CompileStateConsidersAllFourInputs) {
    const struct {
        const char* sources[4];
        uint32_t color;
    } cases[] = {
        {{"#5", "#6", "", ""}, kCompileValidColor},
        {{"#5", "#6", "#7", "#8+"}, kCompileInvalidColor},
        {{"", "", "", ""}, kCompileEmptyColor},
        {{"", "", "", "#8"}, kCompileValidColor},
        {{"#5+", "", "", ""}, kCompileInvalidColor},
    };
    // The cases show the precedence: one faulty source makes the whole chart invalid whatever the
    // others hold, empty sources do not count against a valid one, and the empty colour needs all
    // four to be empty.
    for (const auto& c : cases) {
        for (int n = 1; n <= 4; ++n)
            multi->SetInput(n, c.sources[n - 1]);
        // Run again for each case, after all four sources are replaced, so that the state shown
        // belongs to the new texts and nothing is left from the case before.
        elements.BuildDependencies(terminal);
        multi->ShowCompileState();
        EXPECT_EQ(multi->ShownFrameColor(), c.color) << c.sources[0] << c.sources[3];
    }
    // Hiding the state must bring back the configured frame colour, not keep the last state
    // colour, which was the invalid one.
    multi->HideCompileState();
    EXPECT_EQ(multi->ShownFrameColor(), 0xC0C0C0u);
}

// "#5F1;" gives four lines at 1, 3, 5 and 7. Values for inputs 2 to 4 alone do not
// flush; only input 1's value lets the next tick flush.
TEST_F(MultiTimeChartTest, FourCurvesFromOneSampleFlushOnlyAfterInputOne) {
    // Puts input 2 on its own channel so that it can receive a value while input 1, still on
    // channel 5, has none.
    multi->SetInput(2, "#6");
    multi->SetDutycycle(0.01);
    elements.BuildDependencies(terminal);
    multi->StreamStart();
    receive("#6F4;");
    // Samples are being taken during this wait, so an empty store afterwards shows that the tick
    // held them back and not that none existed.
    QTest::qWait(100);
    elements.RedrawDisplayElements();
    EXPECT_EQ(multi->Recording().Points(0).Size(), 0u);
    // Input 1 sends until a flushed sample was taken after its value came.
    const PointStore& first = multi->Recording().Points(0);
    // The value is sent again before each check because a flush may hold just samples taken before
    // it arrived. The loop ends once the newest stored sample of curve 1 reads 1.
    ASSERT_TRUE(tickUntil([&] {
        receive("#5F1;");
        return first.Size() > 0 && first[first.Size() - 1].Y == 1.0;
    }));
    // The condition above sends a value even on its last, successful check, so the redraw flag may
    // be set again. Without this tick the next check and the count would still be moving.
    elements.RedrawDisplayElements(); // takes the last value's flag
    // Cleared by the flush: no new value of input 1, no further flush.
    EXPECT_FALSE(multi->NeedsRedraw.load());
    const std::size_t count = multi->Recording().Points(0).Size();
    QTest::qWait(100);
    elements.RedrawDisplayElements();
    EXPECT_EQ(multi->Recording().Points(0).Size(), count);
    multi->StreamStop();

    // Input 2 reads channel 6 and so shows 4. The others derive from the 1 on channel 5: 1, 1 + 4
    // = 5 and 1 + 6 = 7.
    const double expected[] = {1, 4, 5, 7};
    for (int n = 0; n < 4; ++n) {
        const PointStore& points = multi->Recording().Points(n);
        ASSERT_EQ(points.Size(), count);
        EXPECT_EQ(points[count - 1].Y, expected[n]) << n;
        // One sample gives all four curves a point with the same time, so equal indices belong
        // together across the stores.
        EXPECT_EQ(points[count - 1].X, multi->Recording().Points(0)[count - 1].X);
        // The window is still 0 to 20 s and the recording far shorter, so the series hold
        // everything that was stored.
        EXPECT_EQ(multi->Panel().Series(n)->count(), static_cast<int>(count));
    }

    // Hidden curves keep collecting.
    multi->SetActive(3, false);
    EXPECT_FALSE(multi->Panel().Series(2)->isVisible());
    multi->SetActive(3, true);
    EXPECT_TRUE(multi->Panel().Series(2)->isVisible());

    multi->ResetValue();
    EXPECT_EQ(multi->Recording().Points(3).Size(), 0u);
    // The reset treats the inputs differently: input 1 stays at 1, while inputs 2 and 4, which had
    // reached 4 and 7, go back to 0.
    EXPECT_EQ(multi->InputValue(1), 1.0); // input 1 keeps its value
    EXPECT_EQ(multi->InputValue(2), 0.0);
    EXPECT_EQ(multi->InputValue(4), 0.0);
}

TEST_F(MultiTimeChartTest, ListingHasTheRowsInOrder) {
    const std::vector<std::string> expected = {
        "TEEETitel Mehrfach-Zeitdiagramm",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen",
        "TEEEEingangUAuswahl Eingang Kanal 1|Aktiv|=",
        "TEEEEingangUAuswahl Eingang Kanal 2|Aktiv|=",
        "TEEEEingangUAuswahl Eingang Kanal 3|Aktiv|=",
        "TEEEEingangUAuswahl Eingang Kanal 4|Aktiv|=",
        "TEEEZeichenUAuswahl Einheit|Zeigen",
        "TEEELinie",
        "TEEEIntPaar Position|X =|Y =",
        "TEEEIntPaar Abmaße|Breite|Höhe",
        "TEEELinie",
        "TEEERealFeld Abtastperiode/Sek",
        "TEEELinie",
        "TEEERealPaar Zeitskala X|Min|Max",
        "TEEERealPaar Werteskala Y|Min|Max",
        "TEEELinie",
        "TEEEIntPaar Skalenteilung|Zeit X|Wert Y",
        "TEEELinie",
        "TEEEFarbe Hintergrundfarbe",
        "TEEEFarbe Kurvenhintergrund",
        "TEEEFarbe Farbe Messkurve 1",
        "TEEEFarbe Farbe Messkurve 2",
        "TEEEFarbe Farbe Messkurve 3",
        "TEEEFarbe Farbe Messkurve 4",
        "TEEEFarbe Rahmenfarbe",
        "TEEEIntFeld Rahmenbreite",
        "TEEELinie",
        "TEEEBeschreibung",
    };
    EXPECT_EQ(rowsOf(kMultiTimeChart), expected);
    // Entry 28 is the last of 29 rows here; the extra inputs and curve colours push the
    // description down from 22.
    auto* description =
        dynamic_cast<TEEEBeschreibung*>(TPropertyEditor::Listing(kMultiTimeChart)->Entries[28]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 160);

    // The rows edit their own input and curve.
    TPropertyEditor::ShowElement(multi);
    // The four inputs occupy rows 3 to 6, so input n is row n + 2 and row 5 edits input 3.
    auto* row3 =
        dynamic_cast<TEEEZeichenUAuswahl*>(TPropertyEditor::Listing(kMultiTimeChart)->Entries[5]);
    ASSERT_NE(row3, nullptr);
    EXPECT_EQ(row3->Edit()->text(), "#5+4");
    // Ticking the box takes effect at once, without leaving the row. Input 2 is checked too, since
    // a row wired to its neighbour would change that one instead.
    row3->CheckBox()->setChecked(false);
    EXPECT_FALSE(multi->GetActive(3));
    EXPECT_TRUE(multi->GetActive(2));
}

// A row named by its instrument shows the whole name: the inputs read "Eingang
// Kanal 1" to "Eingang Kanal 4" on the screen, not the kind's shorter "Eingang".
TEST_F(MultiTimeChartTest, RenamedRowsShowTheirWholeCaption) {
    TPropertyEditor::ShowElement(multi);
    TEEListing* listing = TPropertyEditor::Listing(kMultiTimeChart);
    // Rows 3 to 6 are the four inputs, whose captions differ just in the channel number at the
    // end.
    for (int row = 3; row <= 6; ++row) {
        auto* entry = dynamic_cast<TEEEZeichenUAuswahl*>(listing->Entries[row]);
        ASSERT_NE(entry, nullptr);
        QLabel* caption = nullptr;
        for (QLabel* label : entry->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Eingang")))
                caption = label;
        ASSERT_NE(caption, nullptr);
        SCOPED_TRACE(caption->text().toStdString());
        // A label narrower than its size hint would cut the text off, and the check box must not
        // be squeezed to make room for it.
        EXPECT_GE(caption->width(), caption->sizeHint().width());
        EXPECT_GE(entry->CheckBox()->width(), entry->CheckBox()->sizeHint().width());
        // Ink right of where "Eingang" ends: the channel number is drawn.
        const QImage pixels = caption->grab().toImage();
        // Starts at -1 so that a caption without any dark pixel fails the comparison below.
        int rightmostInk = -1;
        // Columns are scanned from left to right, so the last dark pixel found is also the
        // rightmost. Lightness below 128 counts as ink, which leaves out faint edge smoothing.
        for (int x = 0; x < pixels.width(); ++x)
            for (int y = 0; y < pixels.height(); ++y)
                if (pixels.pixelColor(x, y).lightness() < 128)
                    rightmostInk = x;
        // Ink beyond the width of "Eingang K" can come just from the rest of "Kanal" and the
        // number. A caption cut back to "Eingang" ends well before it.
        EXPECT_GT(rightmostInk,
                  caption->fontMetrics().horizontalAdvance(QStringLiteral("Eingang K")));
    }
}

TEST_F(MultiTimeChartTest, SectionIsWrittenInKeyOrderAndReadsBackTheSame) {
    // The colours appear here as the stored number: curve 2, drawn as red 21, green 62, blue 92,
    // is written as $00926221.
    EXPECT_EQ(SaveAll(),
              "GXMULTITIMECHART\r\ndenom \"\"\r\nsource1 \"#5\"\r\nsource2 \"#5+2\"\r\n"
              "source3 \"#5+4\"\r\nsource4 \"#5+6\"\r\nunit \"\"\r\nposition x=0 y=0\r\n"
              "size x=300 y=200\r\nshowName false\r\nshowUnit false\r\n"
              "source1Active true\r\nsource2Active true\r\nsource3Active true\r\n"
              "source4Active true\r\ndutycycle 0,2\r\nscaleTMin 0\r\nscaleTMax 20\r\n"
              "scaleYMin 0\r\nscaleYMax 10\r\nspacing x=5 y=5\r\nbckGndColor $00F0F0F0\r\n"
              "curveBackColor $00FFFFFF\r\ncurve1Color $001C46F0\r\ncurve2Color $00926221\r\n"
              "curve3Color $000F8815\r\ncurve4Color $004E34A7\r\nframeColor $00C0C0C0\r\n"
              "framewidth 6\r\n");
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        auto* c = dynamic_cast<TGXMultiTimeChart*>(elements.Elements[0]);
        ASSERT_NE(c, nullptr);
        c->SetInput(3, "#9/2");
        // An empty source has to come back empty; falling back to the default "#5+6" on loading
        // would change the saved text.
        c->SetInput(4, "");
        c->SetActive(2, false);
        c->SetCurveColor(4, 0xABCDEF);
        c->SetDutycycle(1.5);
        c->SetScaleYMax(250.5);
        c->SetShowUnit(true);
        const std::string saved = SaveAll();
        elements.DestroyAll();
        Load(saved);
        ASSERT_EQ(elements.Elements.size(), 1u);
        EXPECT_EQ(SaveAll(), saved);
        c = dynamic_cast<TGXMultiTimeChart*>(elements.Elements[0]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetInput(3), "#9/2");
        // The loaded flag must reach the drawn curve too, not just the setting: input 2 was
        // switched off, and its curve is Series(1).
        EXPECT_FALSE(c->Panel().Series(1)->isVisible());
    }
}

} // namespace
} // namespace gaugix::testing
