#include "scale_labels.h"

#include "text/number_text.h"

namespace gaugix {

std::string ScaleLabelText(double value, int32_t decimals) {
    return CutDecimals(RealToText(value), decimals, false);
}

void LayoutScaleLabels(const ScaleLabelInput& input, const TextWidthFunction& textWidth,
                       std::vector<ScaleLabelPlace>& labels) {
    const int divisions = input.Divisions < 1 ? 1 : input.Divisions;
    labels.assign(static_cast<std::size_t>(divisions) + 1, ScaleLabelPlace{});

    // The gauge's span, moved into the instrument's coordinates.
    const long long fw = input.FrameWidth;
    const long long inner = input.ElementWidth - 2 * fw;
    const long long x0 = fw + inner / 8;
    const long long length = fw + 7 * inner / 8 - x0;

    ScaleLabelPlace& first = labels[0];
    first.Text = ScaleLabelText(input.MinScale, input.Decimals);
    const int firstWidth = textWidth(first.Text);
    first.Left = static_cast<int>(x0 - firstWidth / 2);
    first.Shown = true;

    // Accumulated, not recomputed from i: the labels have always read that way
    // (0.1 steps give 0.30000000000000004 for the fourth, which prints as 0.3).
    const double step = (input.MaxScale - input.MinScale) / divisions;
    double value = input.MinScale;
    long long previousX = x0;
    long long previousWidth = firstWidth;
    std::size_t last = 0;
    for (std::size_t i = 1; i < labels.size(); ++i) {
        value += step;
        const long long x = static_cast<long long>(i) * length / divisions + x0;
        ScaleLabelPlace& label = labels[i];
        label.Text = ScaleLabelText(value, input.Decimals);
        const int width = textWidth(label.Text);
        label.Left = static_cast<int>(x - width / 2);
        if ((previousWidth + width + 10) / 2 < x - previousX) {
            label.Shown = true;
            previousX = x;
            previousWidth = width;
            last = i;
        }
    }
    // The scale end takes the place of the last number that fitted.
    if (last != 0 && last != labels.size() - 1) {
        labels[last].Shown = false;
        labels.back().Shown = true;
    }
}

} // namespace gaugix
