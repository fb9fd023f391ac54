// Checks the grammar of an expression's tokens and orders them for evaluation (UPN).
#pragma once

#include "expression/compile_error.h"
#include "expression/token.h"

#include <cstddef>
#include <cstdint>

namespace gaugix {

class TParser {
public:
    // program must be empty. A leading or bracketed "-" becomes "*" with a new -1
    // token inserted into tokens. Returns ParseOK; on a failure program holds
    // what was appended so far.
    bool Parse(TokenList& tokens, UpnProgram& program);

    // Why the last Parse failed, at the offset of the token found (or missing) there;
    // a source ending early is missing something after its last token.
    const CompileError& Error() const { return m_error; }

    // Brackets, function arguments and signs nested deeper than this make the source
    // invalid. A 255-character source cannot get near it; it keeps an absurd source
    // from exhausting the stack of the thread that compiles.
    static constexpr int32_t kMaxNesting = 1000;

private:
    void expression();
    void infixOperator();
    void operand();
    void bracket();
    void functionCall();
    void unaryMinus();

    // The token at the read position, or nullptr (and a failure) past the end.
    TToken* peek();
    TToken* current() const { return (*m_tokens)[m_pos].get(); }
    // Fails on the token at index (or, missing, right after it); the first failure counts.
    void fail(CompileFault fault, std::size_t index, bool missing = false);

    TokenList* m_tokens = nullptr;
    UpnProgram* m_program = nullptr;
    std::size_t m_pos = 0;
    bool m_ok = false;
    int32_t m_depth = 0;
    int32_t m_openBrackets = 0; // "(" read whose ")" has not come yet
    CompileError m_error;
};

} // namespace gaugix
