// The XY chart as an instrument: a circle arriving through the real decoder on two
// channels, sampled by the sampling thread, is drawn where the axes put it, and the
// readout names the nearest point; the mouse zooms and returns; the values go out
// as CSV; its section reads back and writes byte for byte.
#include "instrument_fixture.h"

#include "chart/chart_csv_export.h"
#include "instruments/charts/chart_export_menu.h"
#include "instruments/charts/xy_chart.h"
#include "instruments/charts/xy_gestures.h"
#include "instruments/charts/xy_plot.h"
#include "properties/ee_listing.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <numbers>
#include <sstream>

namespace gaugix::testing {
namespace {

class XYChartTest : public InstrumentFixture {
protected:
    void SetUp() override {
        InstrumentFixture::SetUp();
        chart = TGXXYChart::CreateOnCanvas(context);
    }

    // A device stepping (cos, sin) round on channels 5 and 6, 5 degrees every 3 ms,
    // as a port thread hands them to the decoder, until the chart's trail holds
    // `samples`. The angle goes by steps, not by the clock: a sample taken between
    // the two channels' commands is off by one step at most, however late.
    // The device steps 5 degrees round the circle between the chart's samplings.
    // The steps are sent from the test's own loop, so a busy machine that holds the
    // loop up also holds the circle: no sample can jump across it.
    void receiveCircle(std::size_t samples) {
        chart->StreamStart();
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; chart->Trail().Size() < samples && clock.elapsed() < 10000; ++step) {
            const double angle = step * 5 * std::numbers::pi / 180;
            {
                std::lock_guard lock(terminal.DecodeLock);
                terminal.Decode("#5F" + RealToText(std::cos(angle)) + ";");
                terminal.Decode("#6F" + RealToText(std::sin(angle)) + ";");
            }
            QTest::qWait(4);
            if (step % 5 == 0)
                elements.RedrawDisplayElements();
        }
        chart->StreamStop();
        elements.RedrawDisplayElements();
    }

    // The plot pixel showing (x, y).
    QPoint pixelOf(double x, double y) const {
        const XYPlot& plot = chart->Plot();
        return QPoint(static_cast<int>(std::lround(plot.XOf(x))),
                      static_cast<int>(std::lround(plot.YOf(y))));
    }

    static void wheel(QWidget* widget, QPoint pos, int delta,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* window = widget->window();
        QWheelEvent event(widget->mapTo(window, QPointF(pos)), widget->mapToGlobal(QPointF(pos)),
                          QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(window->windowHandle(), &event);
    }
    static QPoint inWindow(QWidget* widget, QPoint pos) {
        return widget->mapTo(widget->window(), pos);
    }

    TGXXYChart* chart = nullptr;
};

// "X: 0,707\nY: -0,5" read back as numbers.
std::pair<double, double> readoutValues(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList parts = text.split(QLatin1Char('\n'));
    if (parts.size() != 2 || !parts[0].startsWith("X: ") || !parts[1].startsWith("Y: "))
        return {std::nan(""), std::nan("")};
    return {parts[0].mid(3).toDouble(), parts[1].mid(3).toDouble()};
}

TEST_F(XYChartTest, CircleOfTwoChannelsIsDrawnOnItsRingAndReadOutAtTheNearestPoint) {
    chart->resize(320, 320);
    chart->SetInput(1, "#5");
    chart->SetInput(2, "#6");
    chart->SetDutycycle(0.01);
    chart->SetScaleXMin(-1.25);
    chart->SetScaleXMax(1.25);
    chart->SetScaleYMin(-1.25);
    chart->SetScaleYMax(1.25);
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(chart->InputOf(1).SourceValid);
    ASSERT_TRUE(chart->InputOf(2).SourceValid);

    receiveCircle(80); // some three revolutions
    ASSERT_GE(chart->Trail().Size(), 80u);

    XYPlot& plot = chart->Plot();
    const QImage image = plot.grab().toImage();
    const QRect area = plot.CurveArea();
    const QRgb curve = QColor(0xF0, 0x46, 0x1C).rgb(); // 0x1C46F0 as $00BBGGRR
    int drawn = 0;
    int onRing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != curve)
                continue;
            ++drawn;
            // A drawn pixel lies on the unit circle, but for the rare chord a late
            // firing of a loaded machine leaves (it catches up with the value then).
            const double radius = std::hypot(plot.ValueAtX(x), plot.ValueAtY(y));
            onRing += std::abs(radius - 1.0) < 0.06 ? 1 : 0;
        }
    EXPECT_GE(onRing, drawn * 95 / 100);
    // ... and the ring is closed: every 10 degrees there is a drawn pixel nearby.
    EXPECT_GT(drawn, 300);
    for (int degree = 0; degree < 360; degree += 10) {
        const double angle = degree * std::numbers::pi / 180;
        const QPoint at = pixelOf(std::cos(angle), std::sin(angle));
        bool near = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                near = near || image.pixel(at.x() + dx, at.y() + dy) == curve;
        EXPECT_TRUE(near) << degree;
    }

    // The mouse moved just outside the ring at 0 degrees: the readout names a point
    // of the trail there, and its ring marks that point.
    const QPoint pointer = pixelOf(1.1, 0.0);
    QTest::mouseMove(plot.window()->windowHandle(), inWindow(&plot, pointer));
    XYReadout& readout = chart->Gestures().Readout();
    ASSERT_TRUE(readout.Showing());
    const auto [x, y] = readoutValues(readout.Text());
    EXPECT_NEAR(std::hypot(x, y), 1.0, 0.06);
    EXPECT_NEAR(std::atan2(y, x), 0.0, 0.3);
    EXPECT_LE((readout.Marked() - pixelOf(x, y)).manhattanLength(), 1);
    bool isTrailPoint = false;
    const XYTrail& trail = chart->Trail();
    for (std::size_t i = trail.First(); i < trail.Size(); ++i)
        isTrailPoint = isTrailPoint ||
                       (std::abs(trail.X(0, i) - x) < 1e-5 && std::abs(trail.Y(0, i) - y) < 1e-5);
    EXPECT_TRUE(isTrailPoint);

    // "Werte speichern…": the time, then X and Y of the curve drawn, every sample.
    QTemporaryDir dir;
    const std::string file = dir.filePath("kreis.csv").toStdString();
    ChartCsvExport exporter(chart->ExportColumns());
    std::atomic<bool> cancel{false};
    ASSERT_EQ(exporter.Run(file, cancel), CsvExportState::Written);
    std::ifstream in(file);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "Zeit in s;X1 #5;Y1 #6");
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, trail.Size());
}

TEST_F(XYChartTest, WheelZoomsAroundThePointerAndDoubleClickReturns) {
    chart->resize(320, 320);
    chart->SetScaleXMin(0);
    chart->SetScaleXMax(10);
    chart->SetScaleYMin(0);
    chart->SetScaleYMax(10);
    XYPlot& plot = chart->Plot();
    const QPoint at = pixelOf(2.5, 5);
    wheel(&plot, at, 120); // one notch away from the user: in
    ASSERT_TRUE(chart->IsZoomed());
    ChartRange shown = chart->ShownRange();
    EXPECT_NEAR(shown.XMax - shown.XMin, 10 * 0.8, 1e-9);
    EXPECT_NEAR(plot.ValueAtX(at.x()), 2.5, 0.05); // still under the pointer
    EXPECT_EQ(shown.YMin, 0.0);
    wheel(&plot, at, 120, Qt::ControlModifier);
    shown = chart->ShownRange();
    EXPECT_NEAR(shown.YMax - shown.YMin, 8, 1e-9);
    QTest::mouseDClick(plot.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       inWindow(&plot, at));
    EXPECT_FALSE(chart->IsZoomed());
    EXPECT_EQ(chart->ShownRange(), (ChartRange{0, 10, 0, 10}));
}

TEST_F(XYChartTest, RightClickOpensTheChartMenuAndRightDragPans) {
    chart->resize(320, 320);
    XYPlot& plot = chart->Plot();
    QWindow* window = plot.window()->windowHandle();
    const QPoint middle = pixelOf(5, 5);
    QTest::mouseClick(window, Qt::RightButton, {}, inWindow(&plot, middle));
    QMenu* menu = chart->ExportMenu().OpenMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Werte speichern…", "Bild speichern…", "Bild kopieren"}));
    menu->close();
    EXPECT_FALSE(chart->IsZoomed());

    // Dragged 40 pixels to the left and 20 up: the values there come under the pointer.
    const double perX = plot.XPerPixel();
    const double perY = plot.YPerPixel();
    QTest::mousePress(window, Qt::RightButton, {}, inWindow(&plot, middle));
    QTest::mouseMove(window, inWindow(&plot, middle + QPoint(-20, -10)));
    QTest::mouseMove(window, inWindow(&plot, middle + QPoint(-40, -20)));
    QTest::mouseRelease(window, Qt::RightButton, {}, inWindow(&plot, middle + QPoint(-40, -20)));
    ASSERT_TRUE(chart->IsZoomed());
    const ChartRange shown = chart->ShownRange();
    EXPECT_NEAR(shown.XMin, 40 * perX, 1e-9);
    EXPECT_NEAR(shown.YMin, -20 * perY, 1e-9);
    EXPECT_NEAR(shown.XMax - shown.XMin, 10, 1e-9);
    EXPECT_EQ(chart->ExportMenu().OpenMenu(), nullptr);
}

TEST_F(XYChartTest, AutomaticRangeFollowsTheTrailOfTheCurvesDrawn) {
    chart->SetInput(3, "#7");
    chart->SetInput(4, "#8");
    chart->SetAutoRange(true);
    chart->SetTrailLength(200);
    chart->SetDutycycle(0.01);
    elements.BuildDependencies(terminal);
    auto receive = [this](const char* command) {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode(command);
    };
    receive("#5F-3;");
    receive("#6F42;");
    receive("#7F120;");
    receive("#8F-0,5;");
    receiveCircle(80); // some three revolutions on 5 and 6
    // X: the circle's -1..1 and curve 2's 120; Y: -1..1 and -0,5.
    const ChartRange own = chart->OwnRange();
    EXPECT_LE(own.XMin, -1.0);
    EXPECT_GE(own.XMax, 120.0);
    EXPECT_LE(own.YMin, -1.0);
    EXPECT_GE(own.YMax, 1.0);
    EXPECT_LT(own.XMax, 200.0); // rounded to ticks, not beyond
    // Curve 2 switched off: only the circle counts.
    chart->SetActive(2, false);
    EXPECT_EQ(chart->OwnRange(), (ChartRange{-1, 1, -1, 1}));
    // Back to the fixed range.
    chart->SetAutoRange(false);
    EXPECT_EQ(chart->OwnRange(), (ChartRange{0, 10, 0, 10}));
}

TEST_F(XYChartTest, SettingsKeepToTheirRange) {
    for (const auto& [asked, kept] :
         {std::pair{0, 1}, std::pair{-7, 1}, std::pair{1000, 1000}, std::pair{5000000, 1000000}}) {
        chart->SetTrailLength(asked);
        EXPECT_EQ(chart->GetTrailLength(), kept) << asked;
    }
    chart->SetDrawing(2);
    chart->SetDrawing(3); // no such style: kept
    chart->SetDrawing(-1);
    EXPECT_EQ(chart->GetDrawing(), 2);
    chart->SetScaleXMax(std::nan(""));
    chart->SetScaleYMin(std::numeric_limits<double>::infinity());
    EXPECT_EQ(chart->GetScaleXMax(), 10.0);
    EXPECT_EQ(chart->GetScaleYMin(), 0.0);
    chart->SetDutycycle(0);
    EXPECT_EQ(chart->GetDutycycle(), 0.01);
    // Equal or swapped ends still give a range the plot can show.
    chart->SetScaleXMin(5);
    chart->SetScaleXMax(5);
    chart->SetScaleYMin(3);
    chart->SetScaleYMax(-3);
    EXPECT_EQ(chart->OwnRange(), (ChartRange{4, 6, -3, 3}));
}

TEST_F(XYChartTest, SectionReadsBackAndWritesByteForByte) {
    const std::string text = lines({
        "GXXYCHART",
        "denom \"Lissajous\"",
        "sourceX1 \"#5\"",
        "sourceY1 \"#6*2\"",
        "sourceX2 \"#7\"",
        "sourceY2 \"#8\"",
        "sourceX3 \"\"",
        "sourceY3 \"\"",
        "sourceX4 \"#9\"",
        "sourceY4 \"\"",
        "position x=20 y=30",
        "size x=400 y=300",
        "showName true",
        "curve1Active true",
        "curve2Active false",
        "curve3Active true",
        "curve4Active true",
        "dutycycle 0,05",
        "trailLength 250000",
        "drawing 2",
        "fade true",
        "autoRange true",
        "scaleXMin -2,5",
        "scaleXMax 2,5",
        "scaleYMin -1",
        "scaleYMax 1",
        "spacing x=4 y=8",
        "bckGndColor $00E0E0E0",
        "curveBackColor $00FFFFF0",
        "curve1Color $000000FF",
        "curve2Color $0000FF00",
        "curve3Color $00FF0000",
        "curve4Color $00808080",
        "frameColor $00C0C0C0",
        "framewidth 2",
    });
    Load(text);
    ASSERT_EQ(elements.Elements.size(), 2u);
    auto* loaded = dynamic_cast<TGXXYChart*>(elements.Elements.back());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetInput(2), "#6*2");
    EXPECT_EQ(loaded->GetTrailLength(), 250000);
    EXPECT_EQ(loaded->GetDrawing(), 2);
    EXPECT_TRUE(loaded->GetFade());
    EXPECT_TRUE(loaded->GetAutoRange());
    EXPECT_EQ(loaded->GetDivisionsY(), 8);
    // Curve 2 is switched off, curve 3 has no inputs, curve 4 no Y.
    EXPECT_EQ(loaded->ShownCurves(), 1u);
    EXPECT_EQ(Save({loaded}), text);
    TGXElement* copy = loaded->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(keyTexts(*copy), keyTexts(*loaded));
}

TEST_F(XYChartTest, ProjectWithoutAnXYChartSavesAsBefore) {
    // A four-curve chart's section as earlier versions wrote it.
    const std::string text = lines({
        "GXMULTITIMECHART",
        "denom \"Druck\"",
        "source1 \"#5\"",
        "source2 \"#5+2\"",
        "source3 \"#5+4\"",
        "source4 \"#5+6\"",
        "unit \"\"",
        "position x=10 y=20",
        "size x=300 y=200",
        "showName false",
        "showUnit false",
        "source1Active true",
        "source2Active true",
        "source3Active true",
        "source4Active true",
        "dutycycle 0,2",
        "scaleTMin 0",
        "scaleTMax 20",
        "scaleYMin 0",
        "scaleYMax 10",
        "spacing x=5 y=5",
        "bckGndColor $00F0F0F0",
        "curveBackColor $00FFFFFF",
        "curve1Color $001C46F0",
        "curve2Color $00926221",
        "curve3Color $000F8815",
        "curve4Color $004E34A7",
        "frameColor $00C0C0C0",
        "framewidth 1",
    });
    chart->Destroy();
    Load(text);
    ASSERT_EQ(elements.Elements.size(), 1u);
    EXPECT_EQ(SaveAll(), text);
}

TEST_F(XYChartTest, ListingHasTheXYChartsRows) {
    std::vector<std::string> rows;
    for (TEEEintrag* entry : TPropertyEditor::Listing(kXYChart)->Entries)
        rows.push_back(describe(entry, true));
    const std::vector<std::string> expected = {
        "TEEETitel XY-Diagramm",           "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen", "TEEEEingangUAuswahl Eingang X1|Aktiv|=",
        "TEEEEingang Eingang Y1|=",        "TEEEEingangUAuswahl Eingang X2|Aktiv|=",
    };
    ASSERT_GE(rows.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6), expected);
    auto has = [&rows](const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    EXPECT_TRUE(has("TEEEAuswahlbox Darstellung|Linie/Punkte/Beides"));
    EXPECT_TRUE(has("TEEEIntFeld Spurlänge/Punkte"));
    EXPECT_TRUE(has("TEEEAuswahlFeld Alter|Verblassen"));
    EXPECT_TRUE(has("TEEEAuswahlFeld Skalen|Automatisch"));
    EXPECT_TRUE(has("TEEERealPaar Skala X|Min|Max"));
    EXPECT_TRUE(has("TEEERealFeld Abtastperiode/Sek"));
    EXPECT_TRUE(has("TEEEFarbe Farbe Kurve 4"));
}

} // namespace
} // namespace gaugix::testing
