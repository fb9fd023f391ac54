// The weighting windows a spectrum may apply to its samples before the transform,
// and the figures a reader needs to interpret the result.
#pragma once

#include <span>

namespace gaugix {

// The order is the property panel's and the file's (key "window").
enum class SpectrumWindow : int { Rectangle = 0, Hann = 1, Hamming = 2, Blackman = 3 };
constexpr int kSpectrumWindowCount = 4;

// Fills `weights` with the periodic window (the form that sums to an exact coherent
// gain over a whole number of periods, as a transform of that length wants).
void FillWindow(SpectrumWindow window, std::span<double> weights);

// The mean of the window's weights: the factor by which it shrinks a sine's peak.
double CoherentGain(SpectrumWindow window);

// How many bins either side of a sine's own bin its main lobe covers, nulls excluded.
int MainLobeHalfWidth(SpectrumWindow window);

} // namespace gaugix
