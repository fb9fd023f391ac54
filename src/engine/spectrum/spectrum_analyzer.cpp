#include "spectrum/spectrum_analyzer.h"

#include <fftw3.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace gaugix {

SpectrumAnalyzer::SpectrumAnalyzer(int size) : m_size(NearestSize(size)) {
    allocate();
}

SpectrumAnalyzer::~SpectrumAnalyzer() {
    fftw_destroy_plan(static_cast<fftw_plan>(m_plan));
    fftw_free(m_input);
    fftw_free(m_output);
}

int SpectrumAnalyzer::NearestSize(int size) {
    if (size <= kMinSize)
        return kMinSize;
    if (size >= kMaxSize)
        return kMaxSize;
    const auto below = std::bit_floor(static_cast<unsigned>(size));
    const auto above = below * 2;
    return static_cast<int>(size - below < above - size ? below : above);
}

void SpectrumAnalyzer::SetSize(int size) {
    size = NearestSize(size);
    if (size == m_size)
        return;
    m_size = size;
    allocate();
}

void SpectrumAnalyzer::allocate() {
    if (m_plan != nullptr)
        fftw_destroy_plan(static_cast<fftw_plan>(m_plan));
    fftw_free(m_input);
    fftw_free(m_output);
    m_input = fftw_alloc_real(static_cast<std::size_t>(m_size));
    auto* output = fftw_alloc_complex(static_cast<std::size_t>(Bins()));
    m_output = output;
    // Estimated, not measured: measuring would take seconds at the largest sizes
    // each time the size is set, and overwrite the buffers meanwhile.
    m_plan = fftw_plan_dft_r2c_1d(m_size, m_input, output, FFTW_ESTIMATE);
    m_samples.assign(static_cast<std::size_t>(m_size), 0.0);
    m_weights.resize(static_cast<std::size_t>(m_size));
    FillWindow(m_window, m_weights);
    m_powers.resize(static_cast<std::size_t>(m_averaging) * Bins());
    m_sum.resize(static_cast<std::size_t>(Bins()));
    m_shown.resize(static_cast<std::size_t>(Bins()));
    Clear();
}

void SpectrumAnalyzer::SetWindow(SpectrumWindow window) {
    if (window == m_window)
        return;
    m_window = window;
    FillWindow(m_window, m_weights);
    // Spectra of another window do not average with the new ones.
    resetAverage();
}

void SpectrumAnalyzer::SetDecibel(bool decibel) {
    if (decibel == m_decibel)
        return;
    m_decibel = decibel;
    if (HasSpectrum())
        showAverage();
}

void SpectrumAnalyzer::SetAveraging(int count) {
    count = std::clamp(count, 1, kMaxAveraging);
    if (count == m_averaging)
        return;
    m_averaging = count;
    m_powers.resize(static_cast<std::size_t>(m_averaging) * Bins());
    resetAverage();
}

void SpectrumAnalyzer::SetPeriod(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds))
        return;
    m_period = seconds;
}

void SpectrumAnalyzer::AddSample(double value) {
    m_samples[static_cast<std::size_t>(m_next)] = value;
    m_next = m_next + 1 == m_size ? 0 : m_next + 1;
    if (m_count < m_size)
        ++m_count;
}

void SpectrumAnalyzer::Clear() {
    m_next = 0;
    m_count = 0;
    resetAverage();
}

void SpectrumAnalyzer::resetAverage() {
    // The running sum subtracts the row a spectrum replaces, so the rows go too.
    std::fill(m_powers.begin(), m_powers.end(), 0.0);
    std::fill(m_sum.begin(), m_sum.end(), 0.0);
    std::fill(m_shown.begin(), m_shown.end(), 0.0);
    m_spectra = 0;
    m_oldest = 0;
}

bool SpectrumAnalyzer::Compute() {
    if (!Full())
        return false;
    // Oldest sample first: m_next is where the oldest one lies once the ring is full.
    // A value that is no number would spread over every bin; it counts as 0.
    for (int i = 0; i < m_size; ++i) {
        const int from = m_next + i < m_size ? m_next + i : m_next + i - m_size;
        const double sample = m_samples[static_cast<std::size_t>(from)];
        m_input[i] = std::isfinite(sample) ? sample * m_weights[static_cast<std::size_t>(i)] : 0.0;
    }
    fftw_execute(static_cast<fftw_plan>(m_plan));

    // A sine of amplitude A gives |X| = A * N * gain / 2 in its bin, a constant C
    // gives C * N * gain at 0 Hz (and the Nyquist bin has no mirror either).
    const auto* output = static_cast<const fftw_complex*>(m_output);
    const double full = static_cast<double>(m_size) * CoherentGain(m_window);
    const int bins = Bins();
    double* row = m_powers.data() + static_cast<std::ptrdiff_t>(m_oldest) * bins;
    for (int k = 0; k < bins; ++k) {
        const double scale = (k == 0 || k == bins - 1) ? 1.0 / full : 2.0 / full;
        const double re = output[k][0] * scale;
        const double im = output[k][1] * scale;
        // Finite however large the samples, so the sum never holds infinity.
        const double power = std::min(re * re + im * im, kMaxPower);
        // The average is kept as a running sum: out goes the spectrum replaced.
        const double left = row[k];
        double& sum = m_sum[static_cast<std::size_t>(k)];
        sum += power - left;
        row[k] = power;
        // A far larger power leaving takes the small ones' digits with it: the
        // bin's sum is made anew from its rows.
        if (left > kCancellation * sum)
            sum = binSum(k);
    }
    m_oldest = m_oldest + 1 == m_averaging ? 0 : m_oldest + 1;
    // Adding and taking away leaves a little rounding behind each time: once per
    // round of K the sums are made anew.
    if (m_oldest == 0 && m_averaging > 1)
        for (int k = 0; k < bins; ++k)
            m_sum[static_cast<std::size_t>(k)] = binSum(k);
    if (m_spectra < m_averaging)
        ++m_spectra;
    showAverage();
    return true;
}

double SpectrumAnalyzer::binSum(int bin) const {
    double sum = 0.0;
    const auto bins = static_cast<std::size_t>(Bins());
    for (int r = 0; r < m_averaging; ++r)
        sum += m_powers[static_cast<std::size_t>(r) * bins + static_cast<std::size_t>(bin)];
    return sum;
}

void SpectrumAnalyzer::showAverage() {
    // Averaged as power, the way a spectrum analyser averages: noise settles, a steady
    // sine keeps its amplitude.
    const double share = 1.0 / m_spectra;
    for (std::size_t k = 0; k < m_shown.size(); ++k) {
        const double amplitude = std::sqrt(std::max(0.0, m_sum[k] * share));
        m_shown[k] = m_decibel ? ToDecibel(amplitude) : amplitude;
    }
}

double SpectrumAnalyzer::BinFrequency(int bin) const {
    return static_cast<double>(bin) / (static_cast<double>(m_size) * m_period);
}

SpectrumPeak SpectrumAnalyzer::Peak() const {
    SpectrumPeak peak;
    if (!HasSpectrum())
        return peak;
    // A constant offset lies exactly on 0 Hz, and the window spreads it over the
    // bins of its main lobe only: past them, the highest bin is the signal's.
    const auto from = m_shown.begin() + std::min(MainLobeHalfWidth(m_window) + 1, Bins() - 1);
    const int best = static_cast<int>(std::max_element(from, m_shown.end()) - m_shown.begin());
    peak.Bin = best;
    peak.Frequency = BinFrequency(best);
    peak.Magnitude = m_shown[static_cast<std::size_t>(best)];
    return peak;
}

double SpectrumAnalyzer::ToDecibel(double amplitude) {
    if (!(amplitude > 0.0))
        return kFloorDecibel;
    return std::max(kFloorDecibel, 20.0 * std::log10(amplitude));
}

} // namespace gaugix
