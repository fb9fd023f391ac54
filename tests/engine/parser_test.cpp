#include "expression/lexer.h"
#include "expression/parser.h"
#include "expression/symbol_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugix {
namespace {

std::string word(const TToken& token) {
    switch (token.Kind) {
    case kIntToken:
        return std::to_string(static_cast<const TIntToken&>(token).Value);
    case kRealToken:
        return "r" + std::to_string(static_cast<const TRealToken&>(token).Value);
    case kOperatorToken:
        return std::string(OperatorInfo(static_cast<const TOperatorToken&>(token).Number).Text);
    case kFunctionToken: {
        const auto& function = static_cast<const TFunctionToken&>(token);
        return std::string(FunctionInfo(function.Number).Name) + "/" +
               std::to_string(function.ArgumentCount);
    }
    case kChannelToken:
        return "#" + std::to_string(static_cast<const TChannelToken&>(token).Channel);
    default:
        return "?";
    }
}

template <class List> std::string describe(const List& list) {
    std::string out;
    for (const auto& token : list) {
        if (!out.empty())
            out += ' ';
        out += word(*token);
    }
    return out;
}

struct Parsed {
    bool ok = false;
    TokenList tokens;
    UpnProgram program;
};

Parsed parse(std::string_view source) {
    Parsed parsed;
    std::vector<int32_t> channels;
    const LexResult lexed = TLexer().Tokenise(source, parsed.tokens, channels);
    EXPECT_TRUE(lexed.LexOK) << source;
    parsed.ok = TParser().Parse(parsed.tokens, parsed.program);
    return parsed;
}

TEST(Parser, ValidSourcesGiveUpnOrder) {
    struct Case {
        const char* source;
        const char* upn;
    } cases[] = {
        {"#5+1", "#5 1 +"},
        {"1+2*3", "1 2 3 * +"},
        {"(1+2)*3", "1 2 + 3 *"},
        {"8-3-2", "8 3 - 2 -"},
        {"2^3^2", "2 3 ^ 2 ^"},
        {"1+2^3*4-5", "1 2 3 ^ 4 * + 5 -"},
        {"1<2+3", "1 2 3 + <"},
        {"1==2", "1 2 =="},
        {"1/=2>=3", "1 2 /= 3 >="},
        {"min(#1;#2;5)", "#1 #2 5 min/3"},
        {"min(3)", "3 min/1"},
        {"max(1+2;min(4))", "1 2 + 4 min/1 max/2"},
        {"pi()*2", "pi/0 2 *"},
        {"-#1", "-1 #1 *"},
        {"-#1+2", "-1 #1 * 2 +"},
        {"-2^2", "-1 2 * 2 ^"},
        {"-(1+2)*3", "-1 1 2 + * 3 *"},
        {"2*(-3)", "2 -1 3 * *"},
        {"min(-1;-#2)", "-1 1 * -1 #2 * min/2"},
        {"1.5*2", "r1.500000 2 *"},
        // What follows the top-level expression's stray ")" or ";" is ignored.
        {"(1+2))", "1 2 +"},
        {"1)2", "1"},
        {"1;+", "1"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.source);
        EXPECT_TRUE(parsed.ok) << c.source;
        EXPECT_EQ(describe(parsed.program), c.upn) << c.source;
    }
}

TEST(Parser, InvalidSourcesFail) {
    for (const char* source : {
             "#5+",      // statement incomplete
             "+1",       // operand expected
             "1 2",      // operator expected
             "1+2 3",    //
             "1=2",      // "=" and "," are no infix operators
             "1,5",      //
             "(1+2",     // closing bracket expected
             "((1)",     //
             "()",       //
             "2*-3",     // a sign only opens an expression
             "--1",      //
             "min()",    // at least one argument
             "pi(1)",    // exactly none
             "pi",       // brackets are required
             "min 1",    //
             "min(1,5)", // arguments are separated by ";"
             "min(1;",   //
             "min(1;)",  //
             "'abc'",    // a text literal is no operand
             "1+'a'",    //
             ")",        //
         }) {
        EXPECT_FALSE(parse(source).ok) << source;
    }
}

TEST(Parser, UnaryMinusRewritesTheTokenList) {
    const Parsed parsed = parse("(-#1)*2");
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(describe(parsed.tokens), "( -1 * #1 ) * 2");
    EXPECT_EQ(describe(parsed.program), "-1 #1 * 2 *");
    // Every program entry is owned by the token list.
    for (const TToken* entry : parsed.program) {
        bool owned = false;
        for (const auto& token : parsed.tokens)
            owned = owned || token.get() == entry;
        EXPECT_TRUE(owned) << word(*entry);
    }
}

TEST(Parser, AbsurdNestingFailsInsteadOfExhaustingTheStack) {
    std::string deep(200000, '(');
    deep += '1';
    EXPECT_FALSE(parse(deep).ok);

    // Nesting a 255-character source can reach is fine.
    std::string ok = std::string(127, '(') + "1" + std::string(127, ')');
    EXPECT_TRUE(parse(ok).ok);
}

} // namespace
} // namespace gaugix
