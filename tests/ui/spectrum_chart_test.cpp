// The spectrum as an instrument: a sine arriving through the real decoder, sampled
// by the sampling thread, shows its peak at its frequency in the readout and on
// screen; its section reads back and writes byte for byte.
#include "instrument_fixture.h"

#include "instruments/charts/spectrum_chart.h"
#include "instruments/charts/spectrum_plot.h"
#include "properties/ee_listing.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace gaugix::testing {
namespace {

class SpectrumChartTest : public InstrumentFixture {
protected:
    void SetUp() override {
        InstrumentFixture::SetUp();
        spectrum = TGXSpectrum::CreateOnCanvas(context);
    }
    TGXSpectrum* spectrum = nullptr;
};

TEST_F(SpectrumChartTest, SineThroughTheSamplingShowsItsPeakAtItsFrequency) {
    spectrum->SetSource("#5");
    spectrum->SetDutycycle(0.01); // 100 Hz sampling
    spectrum->SetPoints(64);      // bins 1,5625 Hz apart: 12,5 Hz is bin 8
    spectrum->SetWindow(1);
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(spectrum->Input.SourceValid);
    EXPECT_EQ(spectrum->PeakLabel()->text(), "Spitze: – (0 von 64 Werten)");

    // A device sending a 12,5 Hz sine of amplitude 2 every millisecond, as a port
    // thread would hand it to the decoder.
    std::atomic<bool> sending{true};
    std::thread device([&] {
        const auto start = std::chrono::steady_clock::now();
        while (sending.load()) {
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::string command =
                "#5F" + RealToText(2.0 * std::sin(2.0 * std::numbers::pi * 12.5 * t)) + ";";
            {
                std::lock_guard lock(terminal.DecodeLock);
                terminal.Decode(command);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    spectrum->StreamStart();
    QElapsedTimer clock;
    clock.start();
    while (!spectrum->Analyzer().HasSpectrum() && clock.elapsed() < 10000) {
        QTest::qWait(20);
        elements.RedrawDisplayElements();
    }
    spectrum->StreamStop();
    sending.store(false);
    device.join();
    ASSERT_TRUE(spectrum->Analyzer().HasSpectrum());
    EXPECT_TRUE(spectrum->PeakLabel()->text().startsWith("Spitze: 12,5 Hz  "))
        << spectrum->PeakLabel()->text().toStdString();
    // A loaded machine fires some samples late (caught up with the value then
    // current), which blurs the amplitude but not the frequency.
    const double magnitude = spectrum->Analyzer().Peak().Magnitude;
    EXPECT_GT(magnitude, 1.0);
    EXPECT_LT(magnitude, 2.2);

    // On screen the curve is highest in the column of 12,5 Hz: a quarter of the way
    // from 0 Hz to 50 Hz.
    SpectrumPlot& plot = spectrum->Plot();
    const QImage image = plot.grab().toImage();
    const QRect area = plot.CurveArea();
    const QRgb curve = QColor(0xF0, 0x46, 0x1C).rgb(); // 0x1C46F0 as $00BBGGRR
    int highestRow = area.bottom() + 1;
    int highestColumn = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y < highestRow; ++y)
            if (image.pixel(x, y) == curve) {
                highestRow = y;
                highestColumn = x;
                break;
            }
    ASSERT_GE(highestColumn, 0);
    EXPECT_NEAR(double(highestColumn - area.left()) / (area.width() - 1), 0.25, 1.0 / 32.0);
    // ... at the height the magnitude axis gives the peak.
    const double share = (magnitude - plot.ScaleMin()) / (plot.ScaleMax() - plot.ScaleMin());
    EXPECT_NEAR(highestRow, area.bottom() - share * (area.height() - 1), 1.0);
}

TEST_F(SpectrumChartTest, SettingsKeepToTheirRange) {
    struct Case {
        int32_t Asked;
        int32_t Points;
    };
    for (const Case c : {Case{100, 128}, Case{1000000, 65536}, Case{-3, 64}, Case{4096, 4096}}) {
        spectrum->SetPoints(c.Asked);
        EXPECT_EQ(spectrum->GetPoints(), c.Points) << c.Asked;
    }
    spectrum->SetWindow(2);
    spectrum->SetWindow(7); // no such window: kept
    spectrum->SetWindow(-1);
    EXPECT_EQ(spectrum->GetWindow(), 2);
    spectrum->SetAveraging(0);
    EXPECT_EQ(spectrum->GetAveraging(), 1);
    spectrum->SetAveraging(1000);
    EXPECT_EQ(spectrum->GetAveraging(), 64);
    spectrum->SetDutycycle(0);
    EXPECT_EQ(spectrum->GetDutycycle(), 0.01);
    spectrum->SetDutycycle(std::nan(""));
    EXPECT_EQ(spectrum->GetDutycycle(), 0.01);
}

TEST_F(SpectrumChartTest, SectionReadsBackAndWritesByteForByte) {
    const std::string text = lines({
        "GXSPECTRUM",
        "denom \"Schwingung\"",
        "source \"#5*2\"",
        "unit \"mm/s\"",
        "position x=20 y=30",
        "size x=400 y=250",
        "showName true",
        "showUnit true",
        "dutycycle 0,005",
        "points 8192",
        "window 3",
        "decibel true",
        "averaging 8",
        "bckGndColor $00E0E0E0",
        "curveBackColor $00FFFFF0",
        "curveColor $000000FF",
        "frameColor $00C0C0C0",
        "framewidth 2",
    });
    Load(text);
    ASSERT_EQ(elements.Elements.size(), 2u);
    auto* loaded = dynamic_cast<TGXSpectrum*>(elements.Elements.back());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPoints(), 8192);
    EXPECT_EQ(loaded->GetWindow(), 3);
    EXPECT_TRUE(loaded->GetDecibel());
    EXPECT_EQ(loaded->GetAveraging(), 8);
    EXPECT_EQ(loaded->GetDutycycle(), 0.01); // below the shortest period
    EXPECT_EQ(loaded->CaptionLabel()->text(), "Schwingung in mm/s");
    // The period was taken at its limit: only that line changes.
    std::string expected = text;
    expected.replace(expected.find("0,005"), 5, "0,01");
    EXPECT_EQ(Save({loaded}), expected);
    // Copy and undo go through the same set: a clone holds every key.
    TGXElement* copy = loaded->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(keyTexts(*copy), keyTexts(*loaded));
}

TEST_F(SpectrumChartTest, ProjectWithoutASpectrumSavesAsBefore) {
    // A time chart's section as every earlier version wrote it.
    const std::string text = lines({
        "GXTIMECHART",
        "denom \"Druck\"",
        "source \"#5\"",
        "unit \"bar\"",
        "position x=10 y=20",
        "size x=300 y=200",
        "showName false",
        "showSource false",
        "showUnit false",
        "dutycycle 0,2",
        "scaleTMin 0",
        "scaleTMax 20",
        "scaleYMin 0",
        "scaleYMax 10",
        "spacing x=5 y=5",
        "bckGndColor $00F0F0F0",
        "curveBackColor $00FFFFFF",
        "curveColor $00F0461C",
        "frameColor $00C0C0C0",
        "framewidth 1",
    });
    spectrum->Destroy();
    Load(text);
    ASSERT_EQ(elements.Elements.size(), 1u);
    EXPECT_EQ(SaveAll(), text);
}

TEST_F(SpectrumChartTest, ListingHasTheSpectrumsRows) {
    std::vector<std::string> rows;
    for (TEEEintrag* entry : TPropertyEditor::Listing(kSpectrum)->Entries)
        rows.push_back(describe(entry, true));
    const std::vector<std::string> expected = {
        "TEEETitel Spektrum",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen",
        "TEEEEingang Eingang|=",
        "TEEEZeichenUAuswahl Einheit|Zeigen",
        "TEEELinie",
    };
    ASSERT_GE(rows.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6), expected);
    auto has = [&rows](const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    EXPECT_TRUE(has("TEEEAuswahlbox Fenster|Rechteck/Hann/Hamming/Blackman"));
    EXPECT_TRUE(has("TEEEAuswahlbox Betrag|Linear/dB"));
    EXPECT_TRUE(has("TEEEIntFeld Punktzahl"));
    EXPECT_TRUE(has("TEEEIntFeld Mittelung/Spektren"));
    EXPECT_TRUE(has("TEEERealFeld Abtastperiode/Sek"));
}

} // namespace
} // namespace gaugix::testing
