// The standalone check behind the property panel's compile marks: where a source
// fails and why, and that its verdict is always the rebuild's.
#include "expression/dependencies.h"
#include "expression/source_check.h"
#include "protocol/terminal.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace gaugix {
namespace {

using F = CompileFault;

struct Case {
    const char* source;
    int32_t kind;
    F fault; // None: valid or empty
    std::size_t offset;
    bool missing;
};

// Offsets are bytes from 0; "missing" points just after the text that needs more.
const Case kCases[] = {
    {"#5+1", kInputExpression, F::None, 0, false},
    {"", kInputExpression, F::None, 0, false},
    {"  \t", kInputExpression, F::None, 0, false},
    {"#2*(3+", kInputExpression, F::BracketMissing, 6, true},
    {"(1+2", kInputExpression, F::BracketMissing, 4, true},
    {"min(1;", kInputExpression, F::BracketMissing, 6, true},
    {"#5+", kInputExpression, F::Incomplete, 3, true},
    {"#5+   ", kInputExpression, F::Incomplete, 3, true}, // trailing blanks mean nothing
    {"+1", kInputExpression, F::OperandExpected, 0, false},
    {"2*-3", kInputExpression, F::OperandExpected, 2, false},
    {"1+'a'", kInputExpression, F::OperandExpected, 2, false},
    {"1 2", kInputExpression, F::OperatorExpected, 2, false},
    {"(1)2", kInputExpression, F::OperatorExpected, 3, false},
    {"1=2", kInputExpression, F::NotInfix, 1, false},
    {"1,5", kInputExpression, F::NotInfix, 1, false},
    {"((1)", kInputExpression, F::BracketMissing, 4, true},
    {"(1;2)", kInputExpression, F::CloseBracketExpected, 2, false},
    {"pi", kInputExpression, F::OpenBracketExpected, 2, true},
    {"min 1", kInputExpression, F::OpenBracketExpected, 3, true},
    {"min(1,5)", kInputExpression, F::NotInfix, 5, false},
    {"3*min()", kInputExpression, F::ArgumentCount, 2, false},
    {"pi(1)", kInputExpression, F::ArgumentCount, 0, false},
    {"-min(-1;-2)+", kInputExpression, F::Incomplete, 12, true},
    {"#5 & 1", kInputExpression, F::UnknownCharacter, 3, false},
    {"\"#5\"", kInputExpression, F::UnknownCharacter, 0, false},
    {"1+2147483648", kInputExpression, F::NumberTooLarge, 2, false},
    {"1.2.3", kInputExpression, F::SecondPoint, 3, false},
    {"1+#", kInputExpression, F::ChannelNumberMissing, 3, true},
    {"#x", kInputExpression, F::ChannelNumberMissing, 1, true},
    {"2*#1000", kInputExpression, F::ChannelTooLarge, 2, false},
    {"1+'abc", kInputExpression, F::TextNotClosed, 2, false},
    // Text and sending inputs: one channel reference, nothing else.
    {"#5", kInputTextChannel, F::None, 0, false},
    {"#5+1", kInputTextChannel, F::SingleChannelExpected, 2, false},
    {"5", kInputSendChannel, F::SingleChannelExpected, 0, false},
    {" #12 #13", kInputSendChannel, F::SingleChannelExpected, 5, false},
    {"#12", kInputSendChannel, F::None, 0, false},
    {"#12)", kInputSendChannel, F::SingleChannelExpected, 3, false},
    {"#1000", kInputSendChannel, F::ChannelTooLarge, 0, false},
    // An expression instrument reads what a text input would refuse, and back.
    {"#5+1", kInputExpression, F::None, 0, false},
    {"1)2", kInputExpression, F::None, 0, false},
};

TEST(SourceCheck, NamesWhereAndWhyASourceFails) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.source) + " kind " + std::to_string(c.kind));
        const SourceCheck check = CheckSource(c.source, c.kind);
        EXPECT_EQ(check.Error.Fault, c.fault);
        if (c.fault != F::None) {
            EXPECT_FALSE(check.Valid);
            EXPECT_EQ(check.Error.Offset, c.offset);
            EXPECT_EQ(check.Error.Missing, c.missing);
        }
    }
}

// The check must never tell the user a source works when the rebuild refuses it, or
// the other way round; and it must leave the channel lists alone.
TEST(SourceCheck, AgreesWithTheRebuildAndRegistersNothing) {
    TTerminal terminal;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.source) + " kind " + std::to_string(c.kind));
        const SourceCheck check = CheckSource(c.source, c.kind);
        for (const TKanal& channel : terminal.ChannelTable)
            ASSERT_TRUE(channel.Listeners.empty() && channel.Senders.empty());

        ElementInput input;
        input.Source = c.source;
        input.InputKind = c.kind;
        std::lock_guard<DecodeLock> lock(terminal.DecodeLock);
        CompileInput(terminal, input);
        EXPECT_EQ(check.Valid, input.SourceValid);
        EXPECT_EQ(check.Empty, input.SourceEmpty);
        EXPECT_EQ(check.Valid || check.Empty, check.Error.Fault == F::None);
        ReleaseInput(terminal, input);
    }
}

} // namespace
} // namespace gaugix
