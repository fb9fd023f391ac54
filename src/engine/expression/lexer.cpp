#include "expression/lexer.h"

#include "expression/symbol_table.h"
#include "protocol/channel.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>

namespace gaugix {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNumberChar(char c) {
    return isDigit(c) || c == '.';
}

using Fault = CompileFault;

// The token just appended covers source[from, to).
void place(TokenList& tokens, std::size_t from, std::size_t to) {
    tokens.back()->Offset = static_cast<int32_t>(from);
    tokens.back()->Length = static_cast<int32_t>(to - from);
}

// A run of digits and points: an integer literal without a point, a real one
// with exactly one.
CompileError lexNumber(std::string_view source, std::size_t& p, TokenList& tokens) {
    const std::size_t start = p;
    std::size_t end = p;
    std::size_t secondPoint = 0;
    int points = 0;
    while (end < source.size() && isNumberChar(source[end])) {
        if (source[end] == '.' && ++points == 2)
            secondPoint = end;
        ++end;
    }
    const std::string_view run = source.substr(p, end - p);
    p = end;
    if (points == 0) {
        int64_t value = 0;
        for (char c : run) {
            value = value * 10 + (c - '0');
            if (value > std::numeric_limits<int32_t>::max())
                return {Fault::NumberTooLarge, start};
        }
        tokens.push_back(std::make_unique<TIntToken>(static_cast<int32_t>(value)));
        place(tokens, start, end);
        return {};
    }
    if (points > 1)
        return {Fault::SecondPoint, secondPoint};
    // The point is the decimal mark whatever the system's number format; from_chars
    // ignores the C locale. "5." is taken as 5.0.
    std::string_view digits = run;
    if (digits.back() == '.')
        digits.remove_suffix(1);
    double value = 0;
    const auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed);
    // Too many digits for a double is an error, like an integer beyond 32 bits.
    if (ec != std::errc() || last != digits.data() + digits.size())
        return {Fault::NumberTooLarge, start};
    tokens.push_back(std::make_unique<TRealToken>(value));
    place(tokens, start, end);
    return {};
}

CompileError lexChannel(std::string_view source, std::size_t& p, TokenList& tokens,
                        std::vector<int32_t>& channels) {
    const std::size_t start = p;
    ++p; // past "#"
    if (p >= source.size() || !isDigit(source[p]))
        return {Fault::ChannelNumberMissing, p, true};
    int32_t channel = 0;
    for (; p < source.size() && isDigit(source[p]); ++p) {
        // Stop growing once out of range so a long run of digits cannot overflow.
        if (channel < kChannelCount)
            channel = channel * 10 + (source[p] - '0');
    }
    if (channel >= kChannelCount)
        return {Fault::ChannelTooLarge, start};
    tokens.push_back(std::make_unique<TChannelToken>(channel));
    place(tokens, start, p);
    channels.push_back(channel);
    return {};
}

// 'text' or 'text"; a quote preceded by "/" is taken into the text instead of
// closing it ('a/'b' is a'b).
CompileError lexText(std::string_view source, std::size_t& p, TokenList& tokens) {
    std::string text;
    std::size_t from = p + 1;
    for (;;) {
        const std::size_t quote = source.find_first_of("'\"", from);
        if (quote == std::string_view::npos)
            return {Fault::TextNotClosed, p};
        // quote - 1 >= p, and source[p] is the opening apostrophe, so this never
        // looks outside the literal.
        if (source[quote - 1] == '/') {
            text.append(source.substr(from, quote - 1 - from));
            text.push_back(source[quote]);
            from = quote + 1;
            continue;
        }
        text.append(source.substr(from, quote - from));
        tokens.push_back(std::make_unique<TStringToken>(std::move(text)));
        place(tokens, p, quote + 1);
        p = quote + 1;
        return {};
    }
}

bool lexOperator(std::string_view source, std::size_t& p, TokenList& tokens) {
    const std::string_view rest = source.substr(p);
    for (const OperatorEntry& entry : kOperatorTable) {
        if (rest.starts_with(entry.Text)) {
            tokens.push_back(std::make_unique<TOperatorToken>(entry.Number));
            place(tokens, p, p + entry.Text.size());
            p += entry.Text.size();
            return true;
        }
    }
    return false;
}

// Names match as prefixes, lower case only: nothing checks what follows them.
bool lexFunction(std::string_view source, std::size_t& p, TokenList& tokens) {
    const std::string_view rest = source.substr(p);
    for (const FunctionEntry& entry : kFunctionTable) {
        if (rest.starts_with(entry.Name)) {
            tokens.push_back(std::make_unique<TFunctionToken>(entry.Number));
            place(tokens, p, p + entry.Name.size());
            p += entry.Name.size();
            return true;
        }
    }
    return false;
}

} // namespace

LexResult TLexer::Tokenise(std::string_view source, TokenList& tokens,
                           std::vector<int32_t>& channels) {
    LexResult result;
    // Trailing blanks, line breaks and other control characters mean nothing.
    while (!source.empty() && static_cast<unsigned char>(source.back()) <= 32)
        source.remove_suffix(1);
    if (source.empty()) {
        result.SourceEmpty = true;
        return result;
    }

    std::size_t p = 0;
    for (;;) {
        while (p < source.size() && (source[p] == ' ' || source[p] == '\t'))
            ++p;
        if (p >= source.size()) {
            result.LexOK = true;
            return result;
        }
        const char c = source[p];
        CompileError error;
        if (isDigit(c))
            error = lexNumber(source, p, tokens);
        else if (c == '#')
            error = lexChannel(source, p, tokens, channels);
        else if (c == '\'')
            error = lexText(source, p, tokens);
        else if (!lexOperator(source, p, tokens) && !lexFunction(source, p, tokens))
            error = {Fault::UnknownCharacter, p};
        // What was produced before an error stays; the caller treats the source as invalid.
        if (error.Fault != Fault::None) {
            result.Error = error;
            return result;
        }
    }
}

} // namespace gaugix
