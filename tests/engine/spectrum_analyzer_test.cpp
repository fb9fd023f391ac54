#include "spectrum/spectrum_analyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace gaugix {
namespace {

// Fills the analyzer with N samples of offset + amplitude * sin(2 pi f t).
void feedSine(SpectrumAnalyzer& analyzer, double frequency, double amplitude, double offset = 0.0) {
    for (int i = 0; i < analyzer.Size(); ++i) {
        const double t = i * analyzer.Period();
        analyzer.AddSample(offset + amplitude * std::sin(2.0 * std::numbers::pi * frequency * t));
    }
}

struct WindowCase {
    SpectrumWindow Window;
    double CoherentGain;
    double HighestSideLobeDb; // relative to the main lobe's peak
};

class SpectrumWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SpectrumWindowTest, SineOnABinShowsItsAmplitudeInItsBin) {
    const WindowCase c = GetParam();
    SpectrumAnalyzer analyzer(1024);
    analyzer.SetPeriod(0.01); // 100 Hz sampling, bins 100/1024 Hz apart
    analyzer.SetWindow(c.Window);
    const int bin = 100;
    feedSine(analyzer, analyzer.BinFrequency(bin), 2.5, 7.0);
    ASSERT_TRUE(analyzer.Compute());
    EXPECT_NEAR(analyzer.Magnitudes()[bin], 2.5, 1e-9);
    EXPECT_NEAR(analyzer.Magnitudes()[0], 7.0, 1e-9); // the offset, not taken as peak
    const SpectrumPeak peak = analyzer.Peak();
    EXPECT_EQ(peak.Bin, bin);
    EXPECT_NEAR(peak.Frequency, 100.0 * 100 / 1024, 1e-12);
    EXPECT_NEAR(CoherentGain(c.Window), c.CoherentGain, 1e-12);
}

// A sine off the bin centres leaks into the bins beyond its main lobe, at most as
// high as the window's known highest side lobe. The sine moves across one bin in
// eighths, so some bin comes within a sixteenth of a bin of that lobe's peak.
TEST_P(SpectrumWindowTest, LeakageFarFromTheSineFollowsTheWindowsSideLobe) {
    const WindowCase c = GetParam();
    SpectrumAnalyzer analyzer(65536);
    analyzer.SetPeriod(1.0);
    analyzer.SetWindow(c.Window);
    analyzer.SetDecibel(true);
    const int centre = 10000;
    double highestSideLobe = -1000.0;
    double mainLobe = -1000.0;
    for (double offset = 0.0; offset < 1.0; offset += 0.125) {
        analyzer.Clear();
        feedSine(analyzer, analyzer.BinFrequency(centre) + offset * analyzer.BinFrequency(1), 1.0);
        ASSERT_TRUE(analyzer.Compute());
        mainLobe = std::max(mainLobe, analyzer.Magnitudes()[centre]);
        // The main lobe reaches 1 (rectangle) to 3 (Blackman) bins either side of
        // the sine: every bin beyond is leakage.
        const int edge = MainLobeHalfWidth(c.Window) + 1;
        for (int k = centre + edge + 1; k <= centre + 30; ++k)
            highestSideLobe = std::max(highestSideLobe, analyzer.Magnitudes()[k]);
    }
    EXPECT_NEAR(mainLobe, 0.0, 1e-6); // 1.0 amplitude at a bin: 0 dB
    EXPECT_NEAR(highestSideLobe - mainLobe, c.HighestSideLobeDb, 0.8);
}

INSTANTIATE_TEST_SUITE_P(Windows, SpectrumWindowTest,
                         ::testing::Values(WindowCase{SpectrumWindow::Rectangle, 1.0, -13.3},
                                           WindowCase{SpectrumWindow::Hann, 0.5, -31.5},
                                           WindowCase{SpectrumWindow::Hamming, 0.54, -42.7},
                                           WindowCase{SpectrumWindow::Blackman, 0.42, -58.1}));

TEST(SpectrumAnalyzerTest, DecibelOfKnownAmplitudes) {
    struct Case {
        double Amplitude;
        double Decibel;
    };
    for (const Case c :
         {Case{1.0, 0.0}, Case{10.0, 20.0}, Case{0.1, -20.0}, Case{2.0, 6.0206},
          Case{0.0, SpectrumAnalyzer::kFloorDecibel}, Case{-1.0, SpectrumAnalyzer::kFloorDecibel}})
        EXPECT_NEAR(SpectrumAnalyzer::ToDecibel(c.Amplitude), c.Decibel, 1e-4) << c.Amplitude;

    SpectrumAnalyzer analyzer(256);
    analyzer.SetPeriod(0.001);
    analyzer.SetDecibel(true);
    feedSine(analyzer, analyzer.BinFrequency(32), 0.1);
    ASSERT_TRUE(analyzer.Compute());
    EXPECT_NEAR(analyzer.Peak().Magnitude, -20.0, 1e-9);
    EXPECT_EQ(analyzer.Peak().Bin, 32);
    analyzer.SetDecibel(false); // switching shows the same spectrum again, linear
    EXPECT_NEAR(analyzer.Peak().Magnitude, 0.1, 1e-12);
}

TEST(SpectrumAnalyzerTest, AveragesThePowerOfTheLastKSpectra) {
    SpectrumAnalyzer analyzer(128);
    analyzer.SetPeriod(1.0);
    analyzer.SetWindow(SpectrumWindow::Rectangle);
    analyzer.SetAveraging(3);
    const double frequency = analyzer.BinFrequency(10);
    // Amplitudes 1, 2, 3: the mean power is (1 + 4 + 9) / 3.
    for (double amplitude : {1.0, 2.0, 3.0}) {
        feedSine(analyzer, frequency, amplitude);
        ASSERT_TRUE(analyzer.Compute());
    }
    EXPECT_NEAR(analyzer.Magnitudes()[10], std::sqrt(14.0 / 3.0), 1e-9);
    // A fourth spectrum pushes out the first: (4 + 9 + 16) / 3.
    feedSine(analyzer, frequency, 4.0);
    ASSERT_TRUE(analyzer.Compute());
    EXPECT_NEAR(analyzer.Magnitudes()[10], std::sqrt(29.0 / 3.0), 1e-9);
    // Fewer spectra than K so far average over those there are.
    analyzer.SetAveraging(5);
    feedSine(analyzer, frequency, 4.0);
    ASSERT_TRUE(analyzer.Compute());
    EXPECT_NEAR(analyzer.Magnitudes()[10], 4.0, 1e-9);
}

TEST(SpectrumAnalyzerTest, AHugeSpectrumLeavesTheAverageExactAfterOneRound) {
    SpectrumAnalyzer analyzer(128);
    analyzer.SetPeriod(1.0);
    analyzer.SetWindow(SpectrumWindow::Rectangle);
    analyzer.SetAveraging(4);
    const double frequency = analyzer.BinFrequency(10);
    feedSine(analyzer, frequency, 1e200); // beyond what a power can hold
    ASSERT_TRUE(analyzer.Compute());
    EXPECT_TRUE(std::isfinite(analyzer.Magnitudes()[10]));
    for (int i = 0; i < 4; ++i) {
        feedSine(analyzer, frequency, 0.5);
        ASSERT_TRUE(analyzer.Compute());
    }
    EXPECT_NEAR(analyzer.Magnitudes()[10], 0.5, 1e-12);
    EXPECT_NEAR(analyzer.Magnitudes()[20], 0.0, 1e-12);
}

TEST(SpectrumAnalyzerTest, NoSpectrumUntilNSamplesAndOnlyTheLastNCount) {
    SpectrumAnalyzer analyzer(64);
    analyzer.SetPeriod(1.0);
    for (int i = 0; i < 63; ++i)
        analyzer.AddSample(5.0);
    EXPECT_FALSE(analyzer.Compute());
    EXPECT_EQ(analyzer.Peak().Bin, -1);
    // Old samples of another sine go out of the ring: only the last 64 show.
    for (int i = 0; i < 1000; ++i)
        analyzer.AddSample(std::sin(2.0 * std::numbers::pi * 0.3 * i));
    feedSine(analyzer, analyzer.BinFrequency(7), 1.0);
    ASSERT_TRUE(analyzer.Compute());
    EXPECT_EQ(analyzer.Peak().Bin, 7);
    EXPECT_NEAR(analyzer.Peak().Magnitude, 1.0, 1e-9);
    // A value that is no number counts as 0 instead of spoiling every bin.
    analyzer.AddSample(std::nan(""));
    ASSERT_TRUE(analyzer.Compute());
    EXPECT_TRUE(std::isfinite(analyzer.Magnitudes()[3]));
}

TEST(SpectrumAnalyzerTest, SizesArePowersOfTwoWithinTheirRange) {
    struct Case {
        int Asked;
        int Taken;
    };
    for (const Case c :
         {Case{0, 64}, Case{-5, 64}, Case{64, 64}, Case{100, 128}, Case{95, 64}, Case{96, 128},
          Case{1000, 1024}, Case{65536, 65536}, Case{1000000, 65536}}) {
        SpectrumAnalyzer analyzer(c.Asked);
        EXPECT_EQ(analyzer.Size(), c.Taken) << c.Asked;
        EXPECT_EQ(analyzer.Bins(), c.Taken / 2 + 1);
    }
    SpectrumAnalyzer analyzer(256);
    analyzer.SetPeriod(0.002);
    EXPECT_NEAR(analyzer.BinFrequency(analyzer.Bins() - 1), 250.0, 1e-9); // half the rate
    analyzer.SetPeriod(0.0);
    analyzer.SetPeriod(std::nan(""));
    EXPECT_EQ(analyzer.Period(), 0.002);
}

} // namespace
} // namespace gaugix
