#include "text/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace gaugix {
namespace {

// Runs a test body once with each decimal separator and restores ",".
class SeparatorTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    void TearDown() override { SetDecimalSeparator(','); }
    std::string sep(std::string text) const {
        for (char& c : text)
            if (c == ',')
                c = GetParam();
        return text;
    }
};

TEST(TextToInt, AcceptsPlainDigitsOnly) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"0", true, 0},           {"007", true, 7},  {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0}, {"", false, 0},    {"+7", false, 0},
        {"-7", false, 0},         {"7 ", false, 0},  {" 7", false, 0},
        {"$10", false, 0},        {"1.0", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = -1;
        EXPECT_EQ(TextToInt(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -1) << "a rejected text leaves the value alone: " << c.text;
        }
    }
}

TEST_P(SeparatorTest, TextToRealAcceptsCommaOrPointWhateverTheSystemUses) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12,3", true, 12.3},  {"12.3", true, 12.3},  {" 12,5 ", true, 12.5}, {"-1E3", true, -1000},
        {"1e-3", true, 0.001}, {"1,5E+2", true, 150}, {"5.", true, 5},        {",5", true, 0.5},
        {"+2", true, 2},       {"1,2,3", false, 0},   {"1.234,5", false, 0},  {"", false, 0},
        {"   ", false, 0},     {"abc", false, 0},     {"1 2", false, 0},      {"inf", false, 0},
        {"nan", false, 0},     {"1E", false, 0},      {"1E400", false, 0},    {"-", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(TextToReal(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -99) << c.text;
        }
    }
}

TEST_P(SeparatorTest, RealToTextIsShortestGeneralFormWith15Digits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12.3, "12,3"},
        {-20.5, "-20,5"},
        {13.3, "13,3"},
        {12.3 + 1, "13,3"},
        {0.1 + 0.2, "0,3"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {-1.5e-7, "-1,5E-7"},
        {3.141592653589793, "3,14159265358979"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {NAN, "NaN"},
        {INFINITY, "Inf"},
        {-INFINITY, "-Inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealToText(c.value), sep(c.text)) << c.text;
}

TEST_P(SeparatorTest, RealTextsReadBackExactlyWithin15Digits) {
    for (double v : {12.3, -20.5, 1e-9, 6.02214076e23, 0.1, 123456.789, -0.000123}) {
        double back = 0;
        ASSERT_TRUE(TextToReal(RealToText(v), back)) << RealToText(v);
        EXPECT_NEAR(back, v, std::abs(v) * 1e-14);
    }
}

TEST_P(SeparatorTest, ExactRealTextHasTheDigitsTheDoubleNeedsAndNoMore) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12.3, "12,3"},
        {13.0, "13"},
        {-20.5, "-20,5"},
        {0.1 + 0.2, "0,30000000000000004"},
        {123456.78901234567, "123456,78901234567"},
        {1.0 / 3.0, "0,3333333333333333"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {0.00001, "0,00001"},
        {-1.5e-7, "-1,5E-7"},
        {5e-324, "5E-324"},
        {-1.7976931348623157e308, "-1,7976931348623157E308"},
        {NAN, "NaN"},
        {-INFINITY, "-Inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExactRealToText(c.value), sep(c.text)) << c.text;
}

// Doubles from every range of exponents read back bit for bit, and one significant
// digit fewer would not be enough.
TEST_P(SeparatorTest, ExactRealTextReadsBackAsTheSameDouble) {
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20'000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double value = 0;
        std::memcpy(&value, &state, sizeof value);
        if (!std::isfinite(value))
            continue;
        const std::string text = ExactRealToText(value);
        double back = 0;
        ASSERT_TRUE(TextToReal(text, back)) << text;
        ASSERT_EQ(back, value) << text;
        // Significant digits: those of the mantissa without leading or trailing zeros.
        std::string mantissa;
        for (char c : text.substr(0, text.find('E')))
            if (c >= '0' && c <= '9')
                mantissa += c;
        mantissa.erase(0, mantissa.find_first_not_of('0'));
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        const int digits = static_cast<int>(mantissa.size());
        if (digits > 1) {
            char shorter[40];
            auto [end, ec] = std::to_chars(shorter, shorter + sizeof shorter, value,
                                           std::chars_format::scientific, digits - 2);
            double rounded = 0;
            std::from_chars(shorter, end, rounded);
            ASSERT_NE(rounded, value) << text << " has a digit too many";
        }
    }
}

TEST_P(SeparatorTest, CutDecimalsCutsNeverRounds) {
    struct Case {
        const char* text;
        int decimals;
        bool fixed;
        const char* result;
    } cases[] = {
        {"13,3", 2, false, "13,3"},
        {"13,3", 2, true, "13,30"},
        {"13,367", 2, false, "13,36"},
        {"13,367", 0, false, "13"},
        {"13", 2, true, "13,00"},
        {"13", 0, true, "13"},
        {"-0,5", 0, false, "-0"},
        {"13,367", 2, true, "13,36"},
        {"1,23456E-7", 2, false, "1,23E-7"},
        {"1E20", 2, true, "1,00E20"},
        {"NaN", 2, true, "NaN"},
        {"-Inf", 3, true, "-Inf"},
        {"Inf", 1, true, "Inf"},
        // An empty text pads like any other.
        {"", 2, true, ",00"},
        {"", 0, true, ""},
        {"", 2, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutDecimals(sep(c.text), c.decimals, c.fixed), sep(c.result))
            << c.text << " " << c.decimals << " " << c.fixed;
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SeparatorTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

TEST(Colors, TextRoundTripKeepsEveryBit) {
    EXPECT_EQ(ColorToText(0x00FFFFFF), "$00FFFFFF");
    EXPECT_EQ(ColorToText(0xC0C0C0), "$00C0C0C0");
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    } cases[] = {
        {"$00C0C0C0", true, 0xC0C0C0},
        {"$ffffffff", true, 0xFFFFFFFF},
        {"$1FFFFFFF", true, 0x1FFFFFFF},
        {"255", true, 255},
        {"-1", true, 0xFFFFFFFF},
        {"4294967295", true, 0xFFFFFFFF},
        {"4294967296", false, 0},
        {"$", false, 0},
        {"$123456789", false, 0},
        {"$12G", false, 0},
        // The neighbours of the digit and letter ranges, and a byte above 127.
        {"$09afAF", true, 0x09AFAF},
        {"$/", false, 0},
        {"$:", false, 0},
        {"$@", false, 0},
        {"$`", false, 0},
        {"$g", false, 0},
        {"$1\xC3", false, 0},
        {"", false, 0},
        {"red", false, 0},
    };
    for (const Case& c : cases) {
        uint32_t value = 7;
        EXPECT_EQ(TextToColor(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

} // namespace
} // namespace gaugix
