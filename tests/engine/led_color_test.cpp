// Which colour an LED lights for a value: the night colour up to 0,000001, then
// each light colour up to its number plus 0,000001, the last for everything above.
#include "display/led_color.h"

#include <gtest/gtest.h>

#include <limits>

namespace gaugix {
namespace {

TEST(LedColorTest, ValuesRoundUpWithTheTolerance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int colors;
        int index;
    } cases[] = {
        {0, 1, 0},         {-3, 1, 0},       {0.0000009, 1, 0}, {0.3, 1, 1},  {1, 1, 1},
        {7, 1, 1},         {1.5, 3, 2},      {2, 3, 2},         {2.1, 3, 3},  {9, 3, 3},
        {1.0000005, 3, 1}, {1.000002, 2, 2}, {1.000002, 1, 1},  {10, 10, 10}, {9.5, 10, 10},
        {8.9, 10, 9},      {nan, 5, 0},      {inf, 4, 4},       {-inf, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LedColorIndex(c.value, c.colors), c.index) << c.value << " of " << c.colors;
}

} // namespace
} // namespace gaugix
