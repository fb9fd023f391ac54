// Why a source does not compile and where. The compile itself only needs to know
// that it failed; the property panel tells the user what to change.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gaugix {

enum class CompileFault : int32_t {
    None,
    // Found by the lexer.
    UnknownCharacter,
    NumberTooLarge,
    SecondPoint,
    ChannelNumberMissing,
    ChannelTooLarge,
    TextNotClosed,
    // Found by the parser.
    Incomplete,
    BracketMissing, // the source ends inside "(" ... ")"
    OperandExpected,
    OperatorExpected,
    NotInfix, // "=", "," or "(" where an operator between two values belongs
    CloseBracketExpected,
    OpenBracketExpected, // after a function name
    SeparatorExpected,   // ";" or ")" between function arguments
    ArgumentCount,
    TooDeep,
    // Text and sending inputs take exactly one channel reference.
    SingleChannelExpected,
};

struct CompileError {
    CompileFault Fault = CompileFault::None;
    // Byte offset into the source. Missing: something belongs right before Offset
    // (after the text up to it); otherwise the text at Offset is wrong.
    std::size_t Offset = 0;
    bool Missing = false;
    std::size_t Length = 0; // of the token found at Offset, where the parser knows it
};

} // namespace gaugix
