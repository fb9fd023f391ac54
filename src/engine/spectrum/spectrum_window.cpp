#include "spectrum/spectrum_window.h"

#include <cmath>
#include <numbers>

namespace gaugix {

namespace {
// Cosine-sum windows: a0 - a1 cos(x) + a2 cos(2x).
struct CosineTerms {
    double A0;
    double A1;
    double A2;
};

CosineTerms termsOf(SpectrumWindow window) {
    switch (window) {
    case SpectrumWindow::Hann:
        return {0.5, 0.5, 0.0};
    case SpectrumWindow::Hamming:
        return {0.54, 0.46, 0.0};
    case SpectrumWindow::Blackman:
        return {0.42, 0.5, 0.08};
    case SpectrumWindow::Rectangle:
        break;
    }
    return {1.0, 0.0, 0.0};
}
} // namespace

void FillWindow(SpectrumWindow window, std::span<double> weights) {
    const CosineTerms t = termsOf(window);
    const double step = 2.0 * std::numbers::pi / static_cast<double>(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double x = step * static_cast<double>(i);
        weights[i] = t.A0 - t.A1 * std::cos(x) + t.A2 * std::cos(2.0 * x);
    }
}

double CoherentGain(SpectrumWindow window) {
    // The cosine terms average to zero over whole periods.
    return termsOf(window).A0;
}

int MainLobeHalfWidth(SpectrumWindow window) {
    // Each cosine term widens the lobe by one bin.
    const CosineTerms t = termsOf(window);
    return (t.A1 != 0.0 ? 1 : 0) + (t.A2 != 0.0 ? 1 : 0);
}

} // namespace gaugix
