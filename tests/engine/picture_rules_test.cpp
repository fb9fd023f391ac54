// The picture display's rules: which picture a value selects, where fit mode puts
// the picture, and the instrument size each view mode asks for.
#include "picture/picture_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gaugix {
namespace {

TEST(PictureRulesTest, ValueSelectsPictureRoundingUpAndHidingAtZero) {
    const struct {
        double value;
        int picQty;
        int selected;
    } cases[] = {
        {0.0, 3, 0},
        {0.5, 3, 1},
        {1.0, 3, 1},
        {1.0000005, 3, 1},
        {1.2, 3, 2},
        {2.0, 3, 2},
        {2.7, 3, 3},
        {9.0, 3, 3},
        {-5.0, 3, 0},
        {0.0000009, 3, 0},
        {0.0000011, 3, 1},
        {1.0000011, 3, 2},
        {3.0, 3, 3},
        {3.0000011, 3, 3},
        {1.0, 1, 1},
        {7.0, 1, 1},
        {10.0, 10, 10},
        {9.5, 10, 10},
        {9.0, 10, 9},
        {-1e300, 10, 0},
        {1e300, 10, 10},
        {std::numeric_limits<double>::infinity(), 4, 4},
        {-std::numeric_limits<double>::infinity(), 4, 0},
        {std::numeric_limits<double>::quiet_NaN(), 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectPicture(c.value, c.picQty), c.selected)
            << "value " << c.value << " of " << c.picQty;
}

TEST(PictureRulesTest, FitCoversThePanelKeepingTheAspectRatio) {
    const struct {
        PixelSize picture, panel, image;
    } cases[] = {
        {{400, 100}, {188, 188}, {752, 188}}, // wider: cut off on the right
        {{100, 400}, {188, 188}, {188, 752}}, // taller: cut off at the bottom
        {{50, 50}, {188, 100}, {188, 188}},   // equal ratios take the width
        {{300, 200}, {100, 50}, {100, 67}},   // 66,67 rounds up
        {{3, 2}, {5, 1}, {5, 3}},             // 3,33 rounds down
        {{4, 1}, {10, 0}, {10, 2}},           // no panel height: the width rules, 2,5 to even
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitImageSize(c.picture, c.panel), c.image)
            << c.picture.Width << "x" << c.picture.Height << " in " << c.panel.Width << "x"
            << c.panel.Height;
}

TEST(PictureRulesTest, ViewModesAdaptTheInstrumentSize) {
    using M = PictureViewMode;
    const struct {
        M mode;
        PixelSize picture, instrument;
        int frameWidth;
        std::optional<int> width, height;
    } cases[] = {
        {M::FixWidth, {400, 100}, {200, 200}, 6, {}, 59},  // 12 + 188 / 4
        {M::FixWidth, {400, 100}, {200, 59}, 6, {}, {}},   // already so: nothing to set
        {M::FixWidth, {100, 300}, {100, 100}, 0, {}, 300}, //
        {M::FixWidth, {300, 200}, {112, 50}, 6, {}, 79},   // 12 + 66,67 rounded
        {M::FixHeight, {100, 400}, {200, 200}, 6, 59, {}}, // 12 + 0,25 * 188
        {M::FixHeight, {100, 400}, {59, 200}, 6, {}, {}},  //
        {M::FixHeight, {5, 2}, {20, 13}, 6, 14, {}},       // 12 + 2,5 to even
        {M::Orig, {320, 240}, {200, 200}, 6, 332, 252},    //
        {M::Orig, {320, 240}, {332, 252}, 6, {}, {}},      // the panel has the picture's size
        {M::Orig, {320, 240}, {332, 100}, 6, 332, 252},    // one side differs: both are set
        {M::Fit, {400, 100}, {200, 200}, 6, {}, {}},       //
        {M::Stretch, {400, 100}, {200, 200}, 6, {}, {}},   //
        {M::FixWidth, {0, 0}, {200, 200}, 6, {}, {}},      // no picture: nothing
    };
    for (const auto& c : cases) {
        const SizeAdaptation got =
            AdaptInstrumentSize(c.mode, c.picture, c.instrument, c.frameWidth);
        EXPECT_EQ(got.Width, c.width)
            << static_cast<int>(c.mode) << " " << c.picture.Width << "x" << c.picture.Height;
        EXPECT_EQ(got.Height, c.height)
            << static_cast<int>(c.mode) << " " << c.picture.Width << "x" << c.picture.Height;
    }
}

TEST(PictureRulesTest, ExtremeRatiosStayWithinPixels) {
    // A picture one pixel wide and ever so tall must not overflow the size.
    const SizeAdaptation tall =
        AdaptInstrumentSize(PictureViewMode::FixWidth, {1, 2000000000}, {200, 200}, 6);
    ASSERT_TRUE(tall.Height.has_value());
    EXPECT_EQ(*tall.Height, 1000000000);
    // A frame width typed up to the largest integer does not overflow.
    const SizeAdaptation framed =
        AdaptInstrumentSize(PictureViewMode::Orig, {320, 240}, {200, 200}, 2147483647);
    EXPECT_EQ(framed.Width, 1000000000);
    EXPECT_EQ(framed.Height, 1000000000);
    EXPECT_EQ(AdaptInstrumentSize(PictureViewMode::FixWidth, {4, 1}, {200, 200}, 2147483647).Height,
              1000000000);
    EXPECT_EQ(RoundToPixels(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToPixels(-1e20), -1000000000);
    EXPECT_EQ(RoundToPixels(0.5), 0);
    EXPECT_EQ(RoundToPixels(1.5), 2);
}

} // namespace
} // namespace gaugix
