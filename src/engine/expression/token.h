// Tokens of an instrument's source. The token list owns its tokens; the UPN
// program refers to them in evaluation order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gaugix {

enum TokenKind : int32_t {
    kIntToken = 1,
    kRealToken = 2,
    kStringToken = 3,
    kOperatorToken = 4,
    kFunctionToken = 5,
    kChannelToken = 7,
};

// Operator numbers: index into the operator table, from 1.
enum OperatorNumber : int32_t {
    kOpEqual = 1,  // ==
    kOpAssign = 2, // =
    kOpOpen = 3,   // (
    kOpClose = 4,  // )
    kOpComma = 5,  // ,
    kOpSemicolon = 6,
    kOpNotEqual = 7, // /=
    kOpLessEqual = 8,
    kOpLess = 9,
    kOpGreaterEqual = 10,
    kOpGreater = 11,
    kOpPlus = 12,
    kOpMinus = 13,
    kOpTimes = 14,
    kOpDivide = 15,
    kOpPower = 16,
};

enum FunctionNumber : int32_t {
    kFnMin = 1,
    kFnMax = 2,
    kFnPi = 3,
};

struct TToken {
    explicit TToken(int32_t kind) : Kind(kind) {}
    virtual ~TToken() = default;
    int32_t Kind;
    // Where the token stands in the source, in bytes; for error messages only.
    int32_t Offset = 0;
    int32_t Length = 0;
};

struct TIntToken : TToken {
    explicit TIntToken(int32_t value) : TToken(kIntToken), Value(value) {}
    int32_t Value;
};

struct TRealToken : TToken {
    explicit TRealToken(double value) : TToken(kRealToken), Value(value) {}
    double Value;
};

struct TStringToken : TToken {
    explicit TStringToken(std::string text) : TToken(kStringToken), Text(std::move(text)) {}
    std::string Text;
};

struct TOperatorToken : TToken {
    explicit TOperatorToken(int32_t number) : TToken(kOperatorToken), Number(number) {}
    int32_t Number;
};

struct TFunctionToken : TToken {
    explicit TFunctionToken(int32_t number) : TToken(kFunctionToken), Number(number) {}
    int32_t Number;
    int32_t ArgumentCount = 0;
};

struct TChannelToken : TToken {
    explicit TChannelToken(int32_t channel) : TToken(kChannelToken), Channel(channel) {}
    int32_t Channel;
};

using TokenList = std::vector<std::unique_ptr<TToken>>;
using UpnProgram = std::vector<TToken*>;

} // namespace gaugix
