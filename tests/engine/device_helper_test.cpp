// The device authors' C helper (examples/gaugix_send.h), compiled as C, formats
// commands that go through the real decoder: the guide cannot drift from what
// Gaugix reads.
#include "gaugix_send_c.h"

#include "expression/element_input.h"
#include "protocol/terminal.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

namespace gaugix {
namespace {

// Keeps the last value and a copy of the last text. The value starts as NaN, which compares equal
// to no number, so an untouched sink cannot pass for one that received 0.
struct LastValue : ValueSink {
    void SetValue(double v) override { value = v; }
    void SetText(std::string_view t) override { text = t; }
    double value = std::numeric_limits<double>::quiet_NaN();
    std::string text;
};

// A terminal with one listener on the channel under test, as an instrument
// reading "#N" would be.
class DeviceHelperTest : public ::testing::TestWithParam<char> {
protected:
    // The separator is set outside the fixture and outlives it, so TearDown puts the comma back.
    // Otherwise later tests would inherit the point.
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    void TearDown() override { SetDecimalSeparator(','); }

    bool decode(const char* command) {
        std::lock_guard lock(terminal.DecodeLock);
        return terminal.Decode(command);
    }

    TTerminal terminal;
    // Room for the longest command, 255 characters, and its NUL.
    char buf[256] = {};
};

// The number sent is value divided by ten to the power of decimals: -1234 with 2 decimals is
// written as -12.34.
struct NumberCase {
    unsigned channel;
    long long value;
    unsigned decimals;
    const char* text;
    double expected;
};

TEST_P(DeviceHelperTest, FixedPointCommandsDecodeToTheirValue) {
    const NumberCase cases[] = {
        {5, 123, 1, "#5F12.3;", 12.3},
        {5, -1234, 2, "#5F-12.34;", -12.34},
        {999, 7, 3, "#999F0.007;", 0.007},
        {1, 0, 0, "#1F0;", 0.0},
        {42, -5, 1, "#42F-0.5;", -0.5},
        {13, 1, 0, "#13F1;", 1.0},
        {7, 1234567890123LL, 6, "#7F1234567.890123;", 1234567.890123},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t length = c_format_fixed(buf, sizeof buf, c.channel, c.value, c.decimals);
        ASSERT_EQ(length, std::strlen(c.text));
        EXPECT_STREQ(buf, c.text);
        // No case expects -1, so a command that was not decoded cannot pass on an old value, not
        // even the one expecting 0. The channel has no listener here, so the test reads the table
        // and ignores what decode returns.
        terminal.ChannelTable[c.channel].Value = -1.0;
        decode(buf);
        EXPECT_DOUBLE_EQ(terminal.ChannelTable[c.channel].Value, c.expected);
    }
}

// The smallest long long has no positive counterpart, so negating it before writing the digits
// would overflow. As a power of two it is also exact as a double.
TEST_P(DeviceHelperTest, MostNegativeWholeNumberIsWrittenExactly) {
    ASSERT_GT(c_format_int(buf, sizeof buf, 3, std::numeric_limits<long long>::min()), 0u);
    EXPECT_STREQ(buf, "#3F-9223372036854775808;");
    decode(buf);
    EXPECT_DOUBLE_EQ(terminal.ChannelTable[3].Value, -9223372036854775808.0);
}

// 0.125 and -2.5 are exact in binary and therefore true ties, giving 0.13 and -3. Rounding may
// carry into a new digit, as 99.9999 becomes 100.00, and a negative value that rounds to zero
// loses its sign.
TEST_P(DeviceHelperTest, RealsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        unsigned decimals;
        const char* text;
        double expected;
    } cases[] = {
        {12.34, 1, "#5F12.3;", 12.3},      {12.35001, 1, "#5F12.4;", 12.4},
        {-2.5, 0, "#5F-3;", -3.0},         {0.125, 2, "#5F0.13;", 0.13},
        {99.9999, 2, "#5F100.00;", 100.0}, {-0.0001, 3, "#5F0.000;", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_GT(c_format_real(buf, sizeof buf, 5, c.value, c.decimals), 0u);
        EXPECT_STREQ(buf, c.text);
        terminal.ChannelTable[5].Value = -1.0;
        decode(buf);
        EXPECT_DOUBLE_EQ(terminal.ChannelTable[5].Value, c.expected);
    }
}

TEST_P(DeviceHelperTest, TextCommandsReachATextListener) {
    LastValue sink;
    ElementInput input;
    input.Source = "#7";
    input.InputKind = 2;
    input.SourceValid = true;
    input.Sink = &sink;
    // Registers the input by hand instead of compiling its source, which is why kind and validity
    // are set above. The terminal outlives this local input, so RemoveInput has to take the
    // pointer out again at the end.
    terminal.AddListener(7, &input);

    ASSERT_EQ(c_format_text(buf, sizeof buf, 7, "Eins"), 8u);
    EXPECT_STREQ(buf, "#7SEins;");
    EXPECT_TRUE(decode(buf));
    EXPECT_EQ(sink.text, "Eins");

    // An empty text still forms a command, and decoding it replaces the earlier "Eins" with
    // nothing.
    ASSERT_GT(c_format_text(buf, sizeof buf, 7, ""), 0u);
    EXPECT_TRUE(decode(buf));
    EXPECT_EQ(sink.text, "");
    terminal.RemoveInput(&input);
}

TEST_P(DeviceHelperTest, CommandsThatCannotBeFormedGiveNothing) {
    std::string longText(300, 'a');
    // "#7S" and the closing semicolon take 4 characters, so 251 characters of text fill the 255
    // exactly.
    std::string longestText(251, 'b');
    EXPECT_EQ(c_format_int(buf, sizeof buf, 1000, 1), 0u);
    // A semicolon ends a command, so it cannot occur inside the text.
    EXPECT_EQ(c_format_text(buf, sizeof buf, 7, "a;b"), 0u);
    EXPECT_EQ(c_format_text(buf, sizeof buf, 7, "line\nend"), 0u);
    EXPECT_EQ(c_format_text(buf, sizeof buf, 7, longText.c_str()), 0u);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(c_format_real(buf, sizeof buf, 5, std::nan(""), 1), 0u);
    EXPECT_EQ(c_format_real(buf, sizeof buf, 5, INFINITY, 1), 0u);
    EXPECT_EQ(c_format_real(buf, sizeof buf, 5, 1.0, 7), 0u);
    EXPECT_EQ(c_format_fixed(buf, sizeof buf, 5, 1, 19), 0u);
    // The longest text that fits makes a command of exactly 255 characters.
    ASSERT_EQ(c_format_text(buf, sizeof buf, 7, longestText.c_str()), 255u);
    std::string tooLong = longestText + "b";
    EXPECT_EQ(c_format_text(buf, sizeof buf, 7, tooLong.c_str()), 0u);
}

TEST_P(DeviceHelperTest, NeverWritesPastTheBuffer) {
    char small[12];
    std::memset(small, 'x', sizeof small);
    // "#5F12.3;" needs 9 bytes with its NUL.
    EXPECT_EQ(c_format_fixed(small, 8, 5, 123, 1), 0u);
    EXPECT_EQ(small[0], '\0');
    // The helper was told of 8 bytes, so index 8 is the first one it must leave alone. With 9
    // bytes the NUL lands there and index 9 is the next to check.
    EXPECT_EQ(small[8], 'x');
    EXPECT_EQ(c_format_fixed(small, 9, 5, 123, 1), 8u);
    EXPECT_STREQ(small, "#5F12.3;");
    EXPECT_EQ(small[9], 'x');
    EXPECT_EQ(c_format_int(nullptr, 0, 5, 1), 0u);
}

// Runs each test with both separators. The expected commands contain a point either way, so
// neither formatting nor decoding may depend on the setting.
INSTANTIATE_TEST_SUITE_P(DecimalSeparators, DeviceHelperTest, ::testing::Values(',', '.'));

} // namespace
} // namespace gaugix
