// The numbers behind the spectrum instrument: the last N samples of one input,
// weighted by a window, transformed (FFTW, one plan per size), turned into the
// amplitude of each frequency bin, optionally averaged over the last K spectra and
// shown linear or in dB, with the highest peak found. Everything is allocated when
// the size or the averaging changes, so taking samples and computing allocate nothing.
#pragma once

#include "spectrum/spectrum_window.h"

#include <cstdint>
#include <vector>

namespace gaugix {

struct SpectrumPeak {
    int Bin = -1; // -1 while there is no spectrum
    double Frequency = 0.0;
    double Magnitude = 0.0; // as shown: linear or dB
};

class SpectrumAnalyzer {
public:
    static constexpr int kMinSize = 64;
    static constexpr int kMaxSize = 65536;
    static constexpr int kMaxAveraging = 64;
    // What a zero amplitude shows in dB, instead of minus infinity.
    static constexpr double kFloorDecibel = -300.0;
    // The largest squared amplitude a bin keeps: 64 of them still add up finitely.
    static constexpr double kMaxPower = 1e300;

    explicit SpectrumAnalyzer(int size = 1024);
    ~SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    int Size() const { return m_size; }
    // The power of two nearest to `size` (upwards on a tie), within 64..65,536.
    // A new size drops the samples and spectra taken.
    void SetSize(int size);
    static int NearestSize(int size);
    SpectrumWindow Window() const { return m_window; }
    void SetWindow(SpectrumWindow window);
    bool Decibel() const { return m_decibel; }
    void SetDecibel(bool decibel);
    int Averaging() const { return m_averaging; }
    // 1..64 spectra; a change starts the average again.
    void SetAveraging(int count);
    double Period() const { return m_period; }
    // Seconds between two samples: sets the frequency axis. Not a positive number: kept.
    void SetPeriod(double seconds);

    // One sample, the oldest dropped once N are held.
    void AddSample(double value);
    int SampleCount() const { return m_count; }
    bool Full() const { return m_count == m_size; }
    // Drops samples and spectra.
    void Clear();

    // Computes the spectrum of the last N samples and adds it to the average. Nothing
    // (false) while fewer than N samples are held.
    bool Compute();
    bool HasSpectrum() const { return m_spectra > 0; }
    // N/2 + 1 bins from 0 Hz to half the sampling rate: a sine's amplitude (or its
    // dB relative to 1) at its bin whatever the window, since each window's coherent
    // gain is divided out.
    const std::vector<double>& Magnitudes() const { return m_shown; }
    int Bins() const { return m_size / 2 + 1; }
    double BinFrequency(int bin) const;
    // The highest bin beyond the window's main lobe around 0 Hz (a constant offset,
    // and its leakage through the window, would hide every peak).
    SpectrumPeak Peak() const;

    static double ToDecibel(double amplitude);

private:
    void allocate();
    void showAverage();
    void resetAverage();
    double binSum(int bin) const;
    // How much larger than the remaining sum a leaving power may be before the
    // running sum is not trusted (about 20 of the 52 bits lost).
    static constexpr double kCancellation = 1e6;

    int m_size = 1024;
    SpectrumWindow m_window = SpectrumWindow::Hann;
    bool m_decibel = false;
    int m_averaging = 1;
    double m_period = 0.2;

    std::vector<double> m_samples; // ring of the last N samples
    int m_next = 0;
    int m_count = 0;
    std::vector<double> m_weights;

    double* m_input = nullptr; // fftw_malloc'ed, N reals
    void* m_output = nullptr;  // fftw_complex[N/2 + 1]
    void* m_plan = nullptr;    // fftw_plan

    std::vector<double> m_powers; // the last K spectra's squared amplitudes, K rows
    std::vector<double> m_sum;    // their sum per bin
    int m_spectra = 0;            // spectra in the average (up to K)
    int m_oldest = 0;             // row the next spectrum replaces
    std::vector<double> m_shown;
};

} // namespace gaugix
