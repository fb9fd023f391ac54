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

// A run of digits and points: an integer literal without a point, a real one
// with exactly one. Returns false on an error.
bool lexNumber(std::string_view source, std::size_t& p, TokenList& tokens) {
    std::size_t end = p;
    int points = 0;
    while (end < source.size() && isNumberChar(source[end])) {
        if (source[end] == '.')
            ++points;
        ++end;
    }
    const std::string_view run = source.substr(p, end - p);
    p = end;
    if (points == 0) {
        int64_t value = 0;
        for (char c : run) {
            value = value * 10 + (c - '0');
            if (value > std::numeric_limits<int32_t>::max())
                return false;
        }
        tokens.push_back(std::make_unique<TIntToken>(static_cast<int32_t>(value)));
        return true;
    }
    if (points > 1)
        return false;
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
        return false;
    tokens.push_back(std::make_unique<TRealToken>(value));
    return true;
}

bool lexChannel(std::string_view source, std::size_t& p, TokenList& tokens,
                std::vector<int32_t>& channels) {
    ++p; // past "#"
    if (p >= source.size() || !isDigit(source[p]))
        return false;
    int32_t channel = 0;
    for (; p < source.size() && isDigit(source[p]); ++p) {
        // Stop growing once out of range so a long run of digits cannot overflow.
        if (channel < kChannelCount)
            channel = channel * 10 + (source[p] - '0');
    }
    if (channel >= kChannelCount)
        return false;
    tokens.push_back(std::make_unique<TChannelToken>(channel));
    channels.push_back(channel);
    return true;
}

// 'text' or 'text"; a quote preceded by "/" is taken into the text instead of
// closing it ('a/'b' is a'b).
bool lexText(std::string_view source, std::size_t& p, TokenList& tokens) {
    std::string text;
    std::size_t from = p + 1;
    for (;;) {
        const std::size_t quote = source.find_first_of("'\"", from);
        if (quote == std::string_view::npos)
            return false;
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
        p = quote + 1;
        return true;
    }
}

bool lexOperator(std::string_view source, std::size_t& p, TokenList& tokens) {
    const std::string_view rest = source.substr(p);
    for (const OperatorEntry& entry : kOperatorTable) {
        if (rest.starts_with(entry.Text)) {
            tokens.push_back(std::make_unique<TOperatorToken>(entry.Number));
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
        bool ok = false;
        if (isDigit(c))
            ok = lexNumber(source, p, tokens);
        else if (c == '#')
            ok = lexChannel(source, p, tokens, channels);
        else if (c == '\'')
            ok = lexText(source, p, tokens);
        else
            ok = lexOperator(source, p, tokens) || lexFunction(source, p, tokens);
        // What was produced before an error stays; the caller treats the source as invalid.
        if (!ok)
            return result;
    }
}

} // namespace gaugix
