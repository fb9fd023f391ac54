#include "expression/interpreter.h"

#include "expression/symbol_table.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace gaugix {

namespace {

constexpr double kPi = 3.141592653589793;

// Up to this many factors an integral power is multiplied out one by one; beyond
// it std::pow takes over, so an exponent such as 2147483647 cannot keep a receive
// thread busy for seconds.
constexpr double kMaxMultiplications = 64;

double multipliedOut(double base, int count) {
    double result = 1;
    for (int i = 0; i < count; ++i)
        result *= base;
    return result;
}

} // namespace

double TInterpreter::NotANumber() {
    return std::bit_cast<double>(UINT64_C(0xFFF8000000000000));
}

double TInterpreter::Power(double base, double exponent) {
    if (exponent == 0)
        return 1; // also 0^0
    if (base == 0) {
        // 0 to a negative power has no value: NaN, as for division by zero.
        return exponent > 0 ? 0 : NotANumber();
    }
    const double magnitude = std::fabs(exponent);
    if (std::isfinite(exponent) && std::trunc(exponent) == exponent) {
        const double power = magnitude <= kMaxMultiplications
                                 ? multipliedOut(base, static_cast<int>(magnitude))
                                 : std::pow(base, magnitude);
        return exponent < 0 ? 1 / power : power;
    }
    if (base > 0)
        return std::exp(exponent * std::log(base));
    // A negative base with a non-integral exponent has no real value.
    return NotANumber();
}

double TInterpreter::Run(const UpnProgram& program) {
    m_stack.Clear();
    // The kind decides the class, so static_cast is safe; no virtual call per token.
    for (const TToken* token : program) {
        switch (token->Kind) {
        case kIntToken:
            m_stack.Push(static_cast<const TIntToken*>(token)->Value);
            break;
        case kRealToken:
            m_stack.Push(static_cast<const TRealToken*>(token)->Value);
            break;
        case kChannelToken: {
            const int32_t channel = static_cast<const TChannelToken*>(token)->Channel;
            // A channel reads its value at this moment; one that never received a number is 0.
            m_stack.Push(channel >= 0 && channel < kChannelCount ? m_channels[channel].Value : 0.0);
            break;
        }
        case kOperatorToken:
            applyOperator(static_cast<const TOperatorToken*>(token)->Number);
            break;
        case kFunctionToken: {
            const auto* function = static_cast<const TFunctionToken*>(token);
            applyFunction(function->Number, function->ArgumentCount);
            break;
        }
        default:
            break; // text literals never pass the parser
        }
    }
    return m_stack.Pop();
}

void TInterpreter::applyOperator(int32_t number) {
    // Brackets, "=", "," and ";" never reach a program.
    if (number < 1 || number > static_cast<int32_t>(kOperatorTable.size()) ||
        !OperatorInfo(number).Infix)
        return;
    const double b = m_stack.Pop();
    const double a = m_stack.Pop();
    double result = 0;
    switch (number) {
    case kOpPlus:
        result = a + b;
        break;
    case kOpMinus:
        result = a - b;
        break;
    case kOpTimes:
        result = a * b;
        break;
    case kOpDivide:
        // Exactly 0, no tolerance.
        result = b == 0 ? NotANumber() : a / b;
        break;
    case kOpPower:
        result = Power(a, b);
        break;
    // Comparisons yield 1 for true and 0 for false, so they can feed an LED or be
    // summed. A NaN operand compares false, hence "/=" with NaN is 1, as IEEE != is.
    case kOpEqual:
        result = a == b ? 1 : 0;
        break;
    case kOpNotEqual:
        result = a != b ? 1 : 0;
        break;
    case kOpLess:
        result = a < b ? 1 : 0;
        break;
    case kOpLessEqual:
        result = a <= b ? 1 : 0;
        break;
    case kOpGreater:
        result = a > b ? 1 : 0;
        break;
    case kOpGreaterEqual:
        result = a >= b ? 1 : 0;
        break;
    default:
        break;
    }
    m_stack.Push(result);
}

void TInterpreter::applyFunction(int32_t number, int32_t argumentCount) {
    switch (number) {
    case kFnMin:
    case kFnMax: {
        // max is min's counterpart: all arguments are taken, the largest stays.
        const bool smallest = number == kFnMin;
        double m = m_stack.Pop();
        for (int32_t i = 1; i < argumentCount; ++i) {
            const double c = m_stack.Pop();
            if (smallest ? m > c : m < c)
                m = c;
        }
        m_stack.Push(m);
        break;
    }
    case kFnPi:
        m_stack.Push(kPi);
        break;
    default:
        break;
    }
}

} // namespace gaugix
