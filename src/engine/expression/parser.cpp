#include "expression/parser.h"

#include "expression/symbol_table.h"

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
    // Tokens after the top-level expression (behind a ")" or ";" that closes
    // nothing) are ignored: 1)2 is 1.
    expression();
    m_tokens = nullptr;
    m_program = nullptr;
    return m_ok;
}

TToken* TParser::peek() {
    if (m_pos >= m_tokens->size()) {
        fail(); // statement incomplete
        return nullptr;
    }
    return current();
}

void TParser::expression() {
    if (++m_depth > kMaxNesting) {
        fail();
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
            fail(); // operator expected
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
        fail(); // "=", "," and "(" are no infix operators
        return;
    }
    ++m_pos;
    operand();
    while (m_ok && m_pos < m_tokens->size()) {
        const TToken* next = current();
        if (next->Kind != kOperatorToken) {
            fail(); // operator expected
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
            fail(); // operand expected
        break;
    }
}

void TParser::bracket() {
    ++m_pos;
    expression();
    if (!m_ok)
        return;
    const TToken* close = peek();
    if (close == nullptr)
        return;
    if (!isOperator(close, kOpClose)) {
        fail(); // closing bracket expected
        return;
    }
    ++m_pos;
}

void TParser::functionCall() {
    auto* function = static_cast<TFunctionToken*>(current());
    ++m_pos;
    const TToken* token = peek();
    if (token == nullptr)
        return;
    if (!isOperator(token, kOpOpen)) {
        fail(); // "(" expected
        return;
    }
    ++m_pos;
    token = peek();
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
                fail(); // ")" or ";" expected
                return;
            }
            ++m_pos;
            ++count;
        }
    }
    ++m_pos; // past ")"

    const FunctionEntry& entry = FunctionInfo(function->Number);
    const bool countOk = entry.VariableCount ? count >= entry.MinCount &&
                                                   (entry.MaxCount == 0 || count <= entry.MaxCount)
                                             : count == entry.MinCount;
    if (!countOk) {
        fail(); // wrong number of arguments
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
    m_program->push_back(minusOne->get());
    m_pos += 2;
    operand();
    if (m_ok)
        m_program->push_back(times);
}

} // namespace gaugix
