// The numbers under the analog display's main ticks: their texts and where they
// stand, in the instrument's coordinates, so that each sits centred under its
// tick. Numbers that would crowd their left neighbour are skipped; the scale end
// always carries its number unless no number after the minimum fits at all.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

struct ScaleLabelInput {
    double MinScale = 0.0;
    double MaxScale = 0.0;
    int32_t Divisions = 1; // at least 1; one label per main tick and the closing tick
    int32_t Decimals = 2;  // fraction digits kept (cut, not rounded); below 0 as 0
    int32_t FrameWidth = 0;
    int32_t ElementWidth = 0;
};

struct ScaleLabelPlace {
    std::string Text;
    int Left = 0;       // left edge of the text
    bool Shown = false; // fits (the instrument shows it while labelling is on)
};

using TextWidthFunction = std::function<int(std::string_view)>;

// The text of one scale number: the general form with the decimal separator,
// cut after `decimals` fraction digits.
std::string ScaleLabelText(double value, int32_t decimals);

// Fills labels (Divisions + 1 places) for the input, measuring with textWidth.
void LayoutScaleLabels(const ScaleLabelInput& input, const TextWidthFunction& textWidth,
                       std::vector<ScaleLabelPlace>& labels);

} // namespace gaugix
