// The operator and function tables the lexer matches against and the parser
// consults for priorities and argument counts. Fixed at compile time, so they
// exist before anything compiles a source.
#pragma once

#include "expression/token.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace gaugix {

struct OperatorEntry {
    int32_t Number;
    std::string_view Text;
    int32_t Priority;
    bool Infix; // stands between two operands
};

// Matched in this order: a two-character operator must come before its
// one-character prefix ("==" before "=", "/=" before "/").
inline constexpr std::array<OperatorEntry, 16> kOperatorTable{{
    {kOpEqual, "==", 6, true},
    {kOpAssign, "=", 4, false},
    {kOpOpen, "(", 3, false},
    {kOpClose, ")", 3, false},
    {kOpComma, ",", 3, false},
    {kOpSemicolon, ";", 3, false},
    {kOpNotEqual, "/=", 6, true},
    {kOpLessEqual, "<=", 6, true},
    {kOpLess, "<", 6, true},
    {kOpGreaterEqual, ">=", 6, true},
    {kOpGreater, ">", 6, true},
    {kOpPlus, "+", 8, true},
    {kOpMinus, "-", 8, true},
    {kOpTimes, "*", 9, true},
    {kOpDivide, "/", 9, true},
    {kOpPower, "^", 10, true},
}};

struct FunctionEntry {
    int32_t Number;
    std::string_view Name;
    bool VariableCount;
    int32_t MinCount; // the exact count when VariableCount is false
    int32_t MaxCount; // 0: no upper limit
};

inline constexpr std::array<FunctionEntry, 3> kFunctionTable{{
    {kFnMin, "min", true, 1, 0},
    {kFnMax, "max", true, 1, 0},
    {kFnPi, "pi", false, 0, 0},
}};

// The numbers double as indices: entry i carries number i + 1.
static_assert([] {
    for (std::size_t i = 0; i < kOperatorTable.size(); ++i)
        if (kOperatorTable[i].Number != static_cast<int32_t>(i + 1))
            return false;
    for (std::size_t i = 0; i < kFunctionTable.size(); ++i)
        if (kFunctionTable[i].Number != static_cast<int32_t>(i + 1))
            return false;
    return true;
}());

// number is an operator number from the table (1..16).
constexpr const OperatorEntry& OperatorInfo(int32_t number) {
    return kOperatorTable[static_cast<std::size_t>(number - 1)];
}

constexpr const FunctionEntry& FunctionInfo(int32_t number) {
    return kFunctionTable[static_cast<std::size_t>(number - 1)];
}

} // namespace gaugix
