#include "expression/parser.h"

#include "expression/symbol_table.h"

#include <algorithm>
#include <memory>

namespace gaugix {

namespace {

bool isOperator(const TToken* token, int32_t number) {
    return token->Kind == kOperatorToken &&
           static_cast<const TOperatorToken*>(token)->Number == number;
}

int32_t priorityOf(const TToken* token) {
    return OperatorInfo(static_cast<const TOperatorToken*>(token)->Number).Priority;
}

} // namespace

bool TParser::Parse(TokenList& tokens, UpnProgram& program) {
    m_tokens = &tokens;
    m_program = &program;
    m_pos = 0;
    m_ok = true;
    m_depth = 0;
    m_openBrackets = 0;
    m_error = {};
    // Tokens after the top-level expression (behind a ")" or ";" that closes
    // nothing) are ignored: 1)2 is 1.
    expression();
    m_tokens = nullptr;
    m_program = nullptr;
    return m_ok;
}

TToken* TParser::peek() {
    if (m_pos >= m_tokens->size()) {
        const CompileFault fault =
            m_openBrackets > 0 ? CompileFault::BracketMissing : CompileFault::Incomplete;
        fail(fault, m_tokens->size(), true); // after the last token
        return nullptr;
    }
    return current();
}

void TParser::fail(CompileFault fault, std::size_t index, bool missing) {
    if (!m_ok)
        return;
    m_ok = false;
    m_error.Fault = fault;
    m_error.Missing = missing;
    if (m_tokens->empty())
        return; // nothing to point at: offset 0
    const TToken& token = *(*m_tokens)[std::min(index, m_tokens->size() - 1)];
    m_error.Offset = static_cast<std::size_t>(token.Offset + (missing ? token.Length : 0));
    if (!missing && index < m_tokens->size())
        m_error.Length = static_cast<std::size_t>(token.Length);
}

void TParser::expression() {
    if (++m_depth > kMaxNesting) {
        fail(CompileFault::TooDeep, m_pos);
        return;
    }
    if (const TToken* first = peek()) {
        if (isOperator(first, kOpMinus))
            unaryMinus();
        else
            operand();
    }
    while (m_ok && m_pos < m_tokens->size()) {
        const TToken* next = current();
        if (next->Kind != kOperatorToken) {
            fail(CompileFault::OperatorExpected, m_pos);
            break;
        }
        // ")" and ";" belong to whoever opened the bracket or the argument list.
        if (isOperator(next, kOpClose) || isOperator(next, kOpSemicolon))
            break;
        infixOperator();
    }
    --m_depth;
}

// Operators of higher priority that follow are taken first; equal priority
// groups from the left (8-3-2 is (8-3)-2, 2^3^2 is (2^3)^2).
void TParser::infixOperator() {
    TToken* op = current();
    const int32_t priority = priorityOf(op);
    if (!OperatorInfo(static_cast<TOperatorToken*>(op)->Number).Infix) {
        fail(CompileFault::NotInfix, m_pos); // "=", "," and "(" are no infix operators
        return;
    }
    ++m_pos;
    operand();
    while (m_ok && m_pos < m_tokens->size()) {
        const TToken* next = current();
        if (next->Kind != kOperatorToken) {
            fail(CompileFault::OperatorExpected, m_pos);
            return;
        }
        if (priorityOf(next) <= priority)
            break;
        infixOperator();
    }
    if (m_ok)
        m_program->push_back(op);
}

void TParser::operand() {
    TToken* token = peek();
    if (token == nullptr)
        return;
    switch (token->Kind) {
    case kIntToken:
    case kRealToken:
    case kChannelToken:
        m_program->push_back(token);
        ++m_pos;
        break;
    case kFunctionToken:
        functionCall();
        break;
    default:
        // A "-" after an infix operator is no operand: 2*-3 needs brackets.
        if (isOperator(token, kOpOpen))
            bracket();
        else
            fail(CompileFault::OperandExpected, m_pos);
        break;
    }
}

void TParser::bracket() {
    ++m_pos;
    ++m_openBrackets;
    expression();
    if (!m_ok)
        return;
    const TToken* close = peek();
    if (close == nullptr)
        return;
    if (!isOperator(close, kOpClose)) {
        fail(CompileFault::CloseBracketExpected, m_pos);
        return;
    }
    ++m_pos;
    --m_openBrackets;
}

void TParser::functionCall() {
    auto* function = static_cast<TFunctionToken*>(current());
    // Signs inserted into the arguments come after it, so this index stays.
    const std::size_t at = m_pos;
    ++m_pos;
    if (m_pos >= m_tokens->size() || !isOperator(current(), kOpOpen)) {
        fail(CompileFault::OpenBracketExpected, at, true);
        return;
    }
    ++m_pos;
    ++m_openBrackets;
    const TToken* token = peek();
    if (token == nullptr)
        return;
    int32_t count = 0;
    if (!isOperator(token, kOpClose)) {
        // Arguments are separated by ";" because "," is the decimal mark in our number texts.
        count = 1;
        for (;;) {
            expression();
            if (!m_ok)
                return;
            token = peek();
            if (token == nullptr)
                return;
            if (isOperator(token, kOpClose))
                break;
            if (!isOperator(token, kOpSemicolon)) {
                fail(CompileFault::SeparatorExpected, m_pos);
                return;
            }
            ++m_pos;
            ++count;
        }
    }
    ++m_pos; // past ")"
    --m_openBrackets;

    const FunctionEntry& entry = FunctionInfo(function->Number);
    const bool countOk = entry.VariableCount ? count >= entry.MinCount &&
                                                   (entry.MaxCount == 0 || count <= entry.MaxCount)
                                             : count == entry.MinCount;
    if (!countOk) {
        fail(CompileFault::ArgumentCount, at);
        return;
    }
    function->ArgumentCount = count;
    m_program->push_back(function);
}

// A sign applies to the next operand alone: -2^2 is (-1*2)^2.
void TParser::unaryMinus() {
    auto* times = static_cast<TOperatorToken*>(current());
    times->Number = kOpTimes;
    // Inserting moves only the owning pointers; tokens already in the program stay put.
    const auto minusOne = m_tokens->insert(m_tokens->begin() + static_cast<std::ptrdiff_t>(m_pos),
                                           std::make_unique<TIntToken>(-1));
    (*minusOne)->Offset = times->Offset;
    (*minusOne)->Length = times->Length;
    m_program->push_back(minusOne->get());
    m_pos += 2;
    operand();
    if (m_ok)
        m_program->push_back(times);
}

} // namespace gaugix
