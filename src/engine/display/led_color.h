// Which of an LED's colours a value lights: 0 is the night colour, 1 to n the
// light colours in use. Values in between round up, with a tolerance of
// 0,000001 so that a value a hair above a whole number still counts as it.
#pragma once

#include <cmath>

namespace gaugix {

constexpr int kLedMaxColors = 10;
constexpr double kLedTolerance = 0.000001;

// lightColors: the count in use, 1 to kLedMaxColors.
inline int LedColorIndex(double value, int lightColors) {
    if (std::isnan(value))
        return 0;
    for (int i = 0; i < lightColors; ++i)
        if (value - kLedTolerance < i)
            return i;
    return lightColors;
}

} // namespace gaugix
