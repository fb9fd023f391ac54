// The numbers under the analog display's main ticks: texts (accumulated, cut not
// rounded, in the locale's separator), positions centred on the ticks, skipping
// of crowded numbers and the forced number at the scale end.
#include "display/scale_labels.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugix {
namespace {

// Six pixels a character: easy to follow by hand.
int sixPerCharacter(std::string_view text) {
    return static_cast<int>(text.size()) * 6;
}

class ScaleLabelsTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator(','); }

    // The texts of the labels that are shown, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const ScaleLabelPlace& label : labels)
            if (label.Shown)
                texts.push_back(label.Text);
        return texts;
    }

    void Layout(double min, double max, int divisions, int decimals, int width, int frame = 6) {
        ScaleLabelInput input;
        input.MinScale = min;
        input.MaxScale = max;
        input.Divisions = divisions;
        input.Decimals = decimals;
        input.FrameWidth = frame;
        input.ElementWidth = width;
        LayoutScaleLabels(input, sixPerCharacter, labels);
    }

    std::vector<ScaleLabelPlace> labels;
};

TEST_F(ScaleLabelsTest, DefaultScaleShowsEveryNumberCentredUnderItsTick) {
    Layout(0, 100, 4, 2, 200);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
    // Ticks at 29, 64, 99, 134 and 170 in the instrument (the gauge starts at 6).
    std::vector<int> lefts;
    for (const ScaleLabelPlace& label : labels)
        lefts.push_back(label.Left);
    EXPECT_EQ(lefts, (std::vector<int>{26, 58, 93, 128, 161}));
}

TEST_F(ScaleLabelsTest, CrowdedNumbersAreSkippedAndTheEndIsForced) {
    // 60 wide: ticks at 12, 21, 30, 39 and 48. "50" fits after "0", nothing fits
    // after it, so "100" takes its place.
    Layout(0, 100, 4, 2, 60);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "100"}));
    EXPECT_EQ(labels[4].Left, 48 - 9);
    EXPECT_FALSE(labels[2].Shown);

    // Wide enough for every other number: the end fits on its own.
    Layout(0, 100, 4, 2, 80);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "50", "100"}));
    // "75" fits after "25", but "100" does not fit after "75": "100" replaces it.
    Layout(0, 100, 4, 2, 100);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "25", "100"}));
}

TEST_F(ScaleLabelsTest, OnlyTheMinimumWhenNothingElseFits) {
    Layout(0, 100, 4, 2, 30);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0"}));
}

TEST_F(ScaleLabelsTest, TextsAccumulateAndAreCutNotRounded) {
    Layout(0, 1, 10, 2, 2000);
    ASSERT_EQ(labels.size(), 11u);
    // The fourth number is the accumulated 0.30000000000000004, which the general
    // form with 15 digits writes as 0,3.
    EXPECT_EQ(labels[3].Text, "0,3");
    EXPECT_EQ(labels[10].Text, "1");

    Layout(0, 11, 4, 1, 400);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "2,7", "5,5", "8,2", "11"}));
    Layout(0, 11, 4, 0, 400);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "2", "5", "8", "11"}));
    Layout(0, 11, 4, -3, 400); // a negative count reads as none
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "2", "5", "8", "11"}));

    SetDecimalSeparator('.');
    Layout(0, 1, 10, 2, 2000);
    EXPECT_EQ(labels[3].Text, "0.3");
}

TEST_F(ScaleLabelsTest, DegenerateSettingsStillLayOut) {
    // Equal range ends: every number is the same; the step is 0, nothing fails.
    Layout(5, 5, 4, 2, 200);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5", "5", "5", "5", "5"}));
    // Fewer than one division: laid out as one, minimum and maximum.
    Layout(0, 100, 0, 2, 200);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "100"}));
    Layout(0, 100, -7, 2, 200);
    EXPECT_EQ(labels.size(), 2u);
    // A frame wider than the instrument.
    Layout(0, 100, 4, 2, 10, 20);
    EXPECT_EQ(labels.size(), 5u);
}

TEST_F(ScaleLabelsTest, ExponentFormKeepsItsExponent) {
    Layout(0, 1e20, 2, 1, 600);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "5E19", "1E20"}));
    Layout(0, 3e-7, 2, 1, 600);
    EXPECT_EQ(labels[1].Text, "1,5E-7");
}

} // namespace
} // namespace gaugix
