#include "expression/interpreter.h"
#include "expression/lexer.h"
#include "expression/parser.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gaugix {
namespace {

constexpr uint64_t kNaNBits = 0xFFF8000000000000;

class InterpreterTest : public ::testing::Test {
protected:
    // Compiles source (which must be valid) and runs it with the given channel values.
    double eval(std::string_view source, std::vector<std::pair<int, double>> values = {}) {
        for (auto [channel, value] : values)
            m_channels[channel].Value = value;
        TokenList tokens;
        std::vector<int32_t> channels;
        UpnProgram program;
        EXPECT_TRUE(TLexer().Tokenise(source, tokens, channels).LexOK) << source;
        EXPECT_TRUE(TParser().Parse(tokens, program)) << source;
        return m_interpreter.Run(program);
    }

    // A channel table is large; keep it off the stack.
    std::unique_ptr<ChannelArray> m_owned = std::make_unique<ChannelArray>();
    ChannelArray& m_channels = *m_owned;
    TInterpreter m_interpreter{m_channels};
};

TEST_F(InterpreterTest, Values) {
    struct Case {
        const char* source;
        std::vector<std::pair<int, double>> channels;
        double expected;
    } cases[] = {
        {"#5+1", {{5, 12.3}}, 13.3},
        {"8-3-2", {}, 3},
        {"2^3^2", {}, 64},
        {"-2^2", {}, 4},
        {"-#1+2", {{1, 5}}, -3},
        {"-(1+2)*3", {}, -9},
        {"1+2*3", {}, 7},
        {"7/2", {}, 3.5},
        {"(1+2))", {}, 3},
        {"1)2", {}, 1},
        {"min(#1;#2;5)", {{1, 7}, {2, -1}}, -1},
        {"min(4)", {}, 4},
        {"max(#1;#2;5)", {{1, 7}, {2, -1}}, 7},
        {"max(-3;-8)", {}, -3},
        {"max(4)", {}, 4},
        {"max(1;2)+min(1;2)", {}, 3},
        {"pi()*2", {}, 6.283185307179586},
        {"#7*2", {}, 0}, // never received a number
        {"0^0", {}, 1},
        {"0^3", {}, 0},
        {"0^0.5", {}, 0},
        {"2^(-1)", {}, 0.5},
        {"2^(-3)", {}, 0.125},
        {"(-2)^3", {}, -8},
        {"(-2)^(-2)", {}, 0.25},
        {"4^0.5", {}, 2},
        {"1.5^2", {}, 2.25},
        // Beyond a few dozen factors the power no longer multiplies out one by one.
        {"2^100", {}, std::ldexp(1.0, 100)},
        {"1^2147483647", {}, 1},
        {"(-1)^2147483647", {}, -1},
        {"(-1)^(10^300)", {}, 1},
        {"0.5^(-2147483647)", {}, INFINITY},
        {"2^(0-2147483647)", {}, 0},
        // Comparisons give 1 or 0.
        {"1==1", {}, 1},
        {"1==2", {}, 0},
        {"1/=2", {}, 1},
        {"2/=2", {}, 0},
        {"1<2", {}, 1},
        {"2<2", {}, 0},
        {"2<=2", {}, 1},
        {"3<=2", {}, 0},
        {"3>2", {}, 1},
        {"2>2", {}, 0},
        {"2>=2", {}, 1},
        {"1>=2", {}, 0},
        {"1+1==2", {}, 1}, // arithmetic binds tighter
        {"(1<2)+(2<3)", {}, 2},
        {"#1/#2/=5", {{1, 1}, {2, 0}}, 1}, // NaN is unequal to everything
        {"#1/#2==#1/#2", {{1, 1}, {2, 0}}, 0},
        {"#1/#2<1", {{1, 1}, {2, 0}}, 0},
        {"#1/#2>=1", {{1, 1}, {2, 0}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(eval(c.source, c.channels), c.expected) << c.source;
    }
}

TEST_F(InterpreterTest, UndefinedResultsAreTheQuietNaN) {
    struct Case {
        const char* source;
        std::vector<std::pair<int, double>> channels;
    } cases[] = {
        {"#1/#2", {{1, 1}, {2, 0}}},
        {"(#1/#2)+5", {{1, 1}, {2, 0}}},
        {"0/0", {}},
        {"#1/#2", {{1, 1}, {2, -0.0}}},
        {"(-8)^(1/3)", {}},
        {"(-2)^0.5", {}},
        {"0^(-1)", {}},
        {"0^(-0.5)", {}},
        {"(0-0.0)^(-2)", {}},
    };
    for (const Case& c : cases) {
        const double value = eval(c.source, c.channels);
        EXPECT_EQ(std::bit_cast<uint64_t>(value), kNaNBits) << c.source << " gave " << value;
    }
}

TEST_F(InterpreterTest, NaNOperandsPassThroughMinMaxAndPower) {
    // min and max keep the first value taken when a comparison fails, as with the
    // stated loop; what matters is that exactly one value is left.
    EXPECT_TRUE(std::isnan(eval("min(1;#1/#2)", {{1, 1}, {2, 0}})));
    EXPECT_EQ(eval("min(#1/#2;1)+3", {{1, 1}, {2, 0}}), 4);
    EXPECT_TRUE(std::isnan(eval("2^(#1/#2)", {{1, 1}, {2, 0}})));
    EXPECT_EQ(eval("(#1/#2)^0", {{1, 1}, {2, 0}}), 1);
}

TEST_F(InterpreterTest, ChannelsAreReadAtEachRun) {
    TokenList tokens;
    std::vector<int32_t> channels;
    UpnProgram program;
    ASSERT_TRUE(TLexer().Tokenise("#1+#2", tokens, channels).LexOK);
    ASSERT_TRUE(TParser().Parse(tokens, program));
    m_channels[1].Value = 1;
    m_channels[2].Value = 10;
    EXPECT_EQ(m_interpreter.Run(program), 11);
    m_channels[2].Value = 20;
    EXPECT_EQ(m_interpreter.Run(program), 21);
}

TEST_F(InterpreterTest, MoreThanAThousandPendingOperandsLeaveOneValue) {
    // 1001 arguments: the last push is dropped and min reads one 0 from the empty
    // stack; the run still ends with one value and leaves nothing behind.
    std::string source = "min(5";
    for (int i = 0; i < 1000; ++i)
        source += ";5";
    source += ")";
    EXPECT_EQ(eval(source), 0);
    EXPECT_EQ(eval("1+2"), 3);
}

} // namespace
} // namespace gaugix
