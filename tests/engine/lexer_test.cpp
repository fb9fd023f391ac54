#include "expression/lexer.h"
#include "expression/symbol_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugix {
namespace {

// One word per token: "#5", "+", "12", "r12.5", "'text'", "min".
std::string describe(const TokenList& tokens) {
    std::string out;
    for (const auto& token : tokens) {
        if (!out.empty())
            out += ' ';
        switch (token->Kind) {
        case kIntToken:
            out += std::to_string(static_cast<const TIntToken&>(*token).Value);
            break;
        case kRealToken: {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "r%.17g",
                          static_cast<const TRealToken&>(*token).Value);
            out += buffer;
            break;
        }
        case kStringToken:
            out += "'" + static_cast<const TStringToken&>(*token).Text + "'";
            break;
        case kOperatorToken:
            out += OperatorInfo(static_cast<const TOperatorToken&>(*token).Number).Text;
            break;
        case kFunctionToken: {
            const auto& function = static_cast<const TFunctionToken&>(*token);
            out += FunctionInfo(function.Number).Name;
            EXPECT_EQ(function.ArgumentCount, 0) << "the parser sets the count, not the lexer";
            break;
        }
        case kChannelToken:
            out += "#" + std::to_string(static_cast<const TChannelToken&>(*token).Channel);
            break;
        default:
            out += "?";
        }
    }
    return out;
}

struct Lexed {
    LexResult result;
    TokenList tokens;
    std::vector<int32_t> channels;
};

Lexed lex(std::string_view source) {
    Lexed lexed;
    lexed.result = TLexer().Tokenise(source, lexed.tokens, lexed.channels);
    return lexed;
}

TEST(Lexer, ValidSourcesGiveTokensAndChannelsInSourceOrder) {
    struct Case {
        const char* source;
        const char* tokens;
        std::vector<int32_t> channels;
    } cases[] = {
        {"#5+1", "#5 + 1", {5}},
        {"#5 * #5", "#5 * #5", {5, 5}},
        {"#999", "#999", {999}},
        {"#007", "#7", {7}},
        {"12", "12", {}},
        {"2147483647", "2147483647", {}},
        {"12.5", "r12.5", {}},
        {"5.", "r5", {}},
        {"0.1", "r0.10000000000000001", {}},
        {"min(#1;#2)", "min ( #1 ; #2 )", {1, 2}},
        {"max(3)*pi()", "max ( 3 ) * pi ( )", {}},
        // Two-character operators are found before their one-character prefixes.
        {"1==2=3/=4/5<=6<7>=8>9", "1 == 2 = 3 /= 4 / 5 <= 6 < 7 >= 8 > 9", {}},
        // "," is an operator in a source, never a decimal mark.
        {"(1,5)^-2", "( 1 , 5 ) ^ - 2", {}},
        // Function names match as prefixes; what follows is the next token.
        {"pi(", "pi (", {}},
        {"minmax", "min max", {}},
        {"#5\t+ 1  \r\n \t", "#5 + 1", {5}},
        {"'abc'", "'abc'", {}},
        {"'a/'b'", "'a'b'", {}},
        {"'a\"+1", "'a' + 1", {}},
        {"'a/\"b\"", "'a\"b'", {}},
        {"''", "''", {}},
    };
    for (const Case& c : cases) {
        const Lexed lexed = lex(c.source);
        EXPECT_TRUE(lexed.result.LexOK) << c.source;
        EXPECT_FALSE(lexed.result.SourceEmpty) << c.source;
        EXPECT_EQ(describe(lexed.tokens), c.tokens) << c.source;
        EXPECT_EQ(lexed.channels, c.channels) << c.source;
    }
}

TEST(Lexer, ErrorsStopAtOnceAndKeepWhatCameBefore) {
    struct Case {
        const char* source;
        const char* tokensBeforeError;
    } cases[] = {
        {"#1000", ""},      {"#99999999999999999999", ""},
        {"#", ""},          {"1+#", "1 +"},
        {"#x", ""},         {"# 5", ""},
        {"2147483648", ""}, {"1.2.3", ""},
        {".5", ""},         {"1+.5", "1 +"},
        {"MIN(1)", ""},     {"Pi()", ""},
        {"\"abc\"", ""},    {"'abc", ""},
        {"'ab/'", ""},      {"#5&1", "#5"},
        {"1\n+1", "1"}, // only blanks and tabs separate tokens
        {"x", ""},
    };
    for (const Case& c : cases) {
        const Lexed lexed = lex(c.source);
        EXPECT_FALSE(lexed.result.LexOK) << c.source;
        EXPECT_FALSE(lexed.result.SourceEmpty) << c.source;
        EXPECT_EQ(describe(lexed.tokens), c.tokensBeforeError) << c.source;
    }
}

TEST(Lexer, ErrorKeepsChannelsReadBeforeIt) {
    const Lexed lexed = lex("#5+#6+#1000");
    EXPECT_FALSE(lexed.result.LexOK);
    EXPECT_EQ(lexed.channels, (std::vector<int32_t>{5, 6}));
}

TEST(Lexer, EmptyOrBlankSourceIsEmptyNotOk) {
    for (const char* source : {"", " ", "  \t\r\n", "\n"}) {
        const Lexed lexed = lex(source);
        EXPECT_TRUE(lexed.result.SourceEmpty) << '"' << source << '"';
        EXPECT_FALSE(lexed.result.LexOK) << '"' << source << '"';
        EXPECT_TRUE(lexed.tokens.empty());
    }
}

} // namespace
} // namespace gaugix
