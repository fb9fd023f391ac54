/*
 * Converts between text and integers, reals and colours, independent of the C locale because the
 * work is done by from_chars and to_chars. Reading accepts comma and point alike, while writing
 * uses the one separator shared by the whole program. The readers return false on text they refuse
 * and set `value` only on success. Reals are written in two stages: to_chars gives scientific
 * digits, which are then laid out as plain or exponent text, and CutDecimals can shorten or pad
 * such a text afterwards.
 */
#include "number_text.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace gaugix {

namespace {
// Atomic so that one thread may set it while others format. Relaxed order is enough, since no
// other data is published along with it.
std::atomic<char> g_decimalSeparator{','};

// Without the cast, bytes from 128 up would be negative where char is signed and would count as
// blanks.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of each hex digit, -1 for every other byte: one look-up per character
// instead of three range tests.
constexpr auto kHexValues = [] {
    std::array<int8_t, 256> values{};
    for (int c = 0; c < 256; ++c)
        values[c] = c >= '0' && c <= '9'   ? static_cast<int8_t>(c - '0')
                    : c >= 'a' && c <= 'f' ? static_cast<int8_t>(c - 'a' + 10)
                    : c >= 'A' && c <= 'F' ? static_cast<int8_t>(c - 'A' + 10)
                                           : int8_t{-1};
    return values;
}();

int hexValue(char c) {
    return kHexValues[static_cast<unsigned char>(c)];
}
} // namespace

char DecimalSeparator() {
    return g_decimalSeparator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char separator) {
    g_decimalSeparator.store(separator, std::memory_order_relaxed);
}

// Digits only: a sign, a blank or an empty text is refused.
bool TextToInt(std::string_view text, int32_t& value) {
    if (text.empty())
        return false;
    int64_t result = 0;
    for (char c : text) {
        if (!isDigit(c))
            return false;
        result = result * 10 + (c - '0');
        // Checked after each digit, so `result` never grows past about ten times INT32_MAX and the
        // 64-bit arithmetic cannot overflow, however long the text.
        if (result > INT32_MAX)
            return false;
    }
    value = static_cast<int32_t>(result);
    return true;
}

// Copies the text into `buffer` in the form from_chars understands and lets that do the
// conversion: " -1,5E3 " becomes "-1.5e3" and gives -1500.
bool TextToReal(std::string_view text, double& value) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // A command payload is at most 255 characters; anything longer is no number
    // a device or a file of ours would write.
    char buffer[256];
    // Each character read adds at most one to `buffer`, so this single check covers all the writes
    // below.
    if (text.empty() || text.size() >= sizeof buffer)
        return false;
    std::size_t n = 0;
    std::size_t pos = 0;
    if (text[0] == '+' || text[0] == '-')
        buffer[n++] = text[pos++];
    bool digits = false;
    bool mark = false;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (isDigit(c)) {
            digits = true;
        } else if (c == ',' || c == '.') {
            if (mark)
                return false;
            mark = true;
            c = '.';
        } else {
            break;
        }
        buffer[n++] = c;
    }
    // One digit on either side of the mark is enough: ",5" and "5," pass, a lone "-" or "," does
    // not.
    if (!digits)
        return false;
    if (pos < text.size()) {
        if (text[pos] != 'e' && text[pos] != 'E')
            return false;
        buffer[n++] = 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            buffer[n++] = text[pos++];
        bool expDigits = false;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            buffer[n++] = text[pos];
            expDigits = true;
        }
        // An exponent needs a digit and must end the text: "1e" and "1e5x" are both refused.
        if (!expDigits || pos != text.size())
            return false;
    }
    // from_chars takes a leading minus but no plus, so the plus is skipped.
    const char* first = buffer[0] == '+' ? buffer + 1 : buffer;
    double result = 0;
    auto [end, ec] = std::from_chars(first, buffer + n, result, std::chars_format::general);
    // Also refuses values outside the range of a double, such as "1e999".
    if (ec != std::errc() || end != buffer + n)
        return false;
    value = result;
    return true;
}

// Reads "$" followed by one to eight hex digits, or a decimal number that may be negative.
bool TextToColor(std::string_view text, uint32_t& value) {
    if (text.empty())
        return false;
    if (text[0] == '$') {
        text.remove_prefix(1);
        if (text.empty() || text.size() > 8)
            return false;
        uint32_t result = 0;
        for (char c : text) {
            int h = hexValue(c);
            if (h < 0)
                return false;
            result = (result << 4) | static_cast<uint32_t>(h);
        }
        value = result;
        return true;
    }
    bool negative = text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return false;
    int64_t result = 0;
    for (char c : text) {
        if (!isDigit(c))
            return false;
        result = result * 10 + (c - '0');
        if (result > UINT32_MAX)
            return false;
    }
    // A negative number stands for the same 32 bits read as signed: -1 becomes $FFFFFFFF. The
    // lowest accepted is -2147483648, which becomes $80000000.
    if (negative) {
        if (result > static_cast<int64_t>(INT32_MAX) + 1)
            return false;
        result = -result;
    }
    value = static_cast<uint32_t>(result);
    return true;
}

std::string ColorToText(uint32_t color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%08X", color);
    return buffer;
}

std::string IntToText(int64_t value) {
    // The longest 64-bit number takes 20 characters including its sign, so to_chars cannot run out
    // of room.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

namespace {

// NaN and the infinities in their own words; 0 when the value is finite.
std::size_t specialRealToChars(double value, char* out) {
    const char* text = std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
    if (std::isfinite(value))
        return 0;
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return length;
}

// Lays out the scientific text d.ddde[+-]x (as to_chars writes it) in general form:
// plain digits from 1E-5 up to below 1E15, "1,5E-7" outside, the decimal separator
// in place of the point and no trailing zeros.
std::size_t layOutScientific(const char* sci, const char* end, char* out) {
    std::size_t n = 0;
    const char* p = sci;
    if (*p == '-') {
        out[n++] = '-';
        ++p;
    }
    // At most 17 digits arrive here: 15 with the fixed precision, up to 17 in the shortest exact
    // form.
    char digits[24];
    int digitCount = 0;
    for (; p < end && *p != 'e'; ++p)
        if (isDigit(*p))
            digits[digitCount++] = *p;
    int exponent = 0;
    // from_chars refuses a plus sign, so it is stepped over; a minus is read as part of the
    // number.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // The first digit stays in any case, as every layout below needs one.
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;
    const char separator = DecimalSeparator();
    if (exponent < -5 || exponent >= 15) {
        out[n++] = digits[0];
        if (digitCount > 1) {
            out[n++] = separator;
            for (int i = 1; i < digitCount; ++i)
                out[n++] = digits[i];
        }
        out[n++] = 'E';
        // to_chars writes neither a plus nor leading zeros, so 1e+15 comes out as "1E15".
        auto [e, ec] = std::to_chars(out + n, out + kRealTextCapacity, exponent);
        return static_cast<std::size_t>(e - out);
    }
    if (exponent < 0) {
        out[n++] = '0';
        out[n++] = separator;
        // One zero fewer than the exponent says, as the first digit takes that place: 1.5e-03
        // gives "0," then "00" then "15", so "0,0015".
        for (int i = -1; i > exponent; --i)
            out[n++] = '0';
        for (int i = 0; i < digitCount; ++i)
            out[n++] = digits[i];
        return n;
    }
    // The whole part has exponent + 1 digits, filled up with the zeros trimmed above: digits 15
    // with exponent 3 give "1500", digits 12345 give "1234" and then ",5".
    for (int i = 0; i <= exponent; ++i)
        out[n++] = i < digitCount ? digits[i] : '0';
    if (digitCount > exponent + 1) {
        out[n++] = separator;
        for (int i = exponent + 1; i < digitCount; ++i)
            out[n++] = digits[i];
    }
    return n;
}

} // namespace

namespace {

// precision < 0: the fewest digits that read back exactly.
std::size_t realToChars(double value, char* out, int precision) {
    // Must come first: the layout expects digits and an exponent, which the text for NaN or an
    // infinity lacks.
    if (std::size_t n = specialRealToChars(value, out))
        return n;
    // Negative zero compares equal too, so it is written without its sign.
    if (value == 0) {
        out[0] = '0';
        return 1;
    }
    char sci[40];
    const auto [end, ec] =
        precision < 0
            ? std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific)
            : std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, precision);
    return layOutScientific(sci, end, out);
}

} // namespace

// `out` needs room for kRealTextCapacity characters and gets no terminating zero; the length is
// returned. Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0,3" here, but
// "0,30000000000000004" from ExactRealToChars.
std::size_t RealToChars(double value, char* out) {
    // Fifteen significant digits as d.dddddddddddddde[+-]x, then laid out anew.
    return realToChars(value, out, 14);
}

std::size_t ExactRealToChars(double value, char* out) {
    // Without a precision, to_chars gives the fewest digits that read back exactly.
    return realToChars(value, out, -1);
}

std::string ExactRealToText(double value) {
    char buffer[kRealTextCapacity];
    return std::string(buffer, ExactRealToChars(value, buffer));
}

std::string RealToText(double value) {
    char buffer[kRealTextCapacity];
    return std::string(buffer, RealToChars(value, buffer));
}

// Works on the text alone and cuts without rounding: "2,789" to one decimal gives "2,7". With
// `fixed`, missing decimals are filled with zeros, so "2,5" to three gives "2,500".
std::string CutDecimals(std::string_view text, int decimals, bool fixed) {
    if (decimals < 0)
        decimals = 0;
    std::string_view mantissa = text;
    std::string_view exponent;
    // The exponent is set aside and put back at the end, so that only the mantissa is cut:
    // "1,56E-7" to one decimal gives "1,5E-7".
    if (auto e = text.find('E'); e != std::string_view::npos) {
        mantissa = text.substr(0, e);
        exponent = text.substr(e);
    }
    std::string result;
    auto mark = mantissa.find_first_of(",.");
    if (mark != std::string_view::npos) {
        std::size_t following = mantissa.size() - mark - 1;
        if (following > static_cast<std::size_t>(decimals)) {
            // With no decimals the mark goes as well, so "2,7" becomes "2" and not "2,".
            result = mantissa.substr(0, decimals == 0 ? mark : mark + 1 + decimals);
        } else {
            result = mantissa;
            if (fixed)
                result.append(static_cast<std::size_t>(decimals) - following, '0');
        }
    } else {
        result = mantissa;
        // Not-a-number and infinities stay as the general conversion wrote them;
        // any other text, the empty one too, is padded.
        const bool notFinite = mantissa == "NaN" || mantissa == "Inf" || mantissa == "-Inf";
        if (fixed && decimals > 0 && !notFinite) {
            // A text without a mark gets the current separator, while one that has a mark keeps
            // its own, comma or point.
            result += DecimalSeparator();
            result.append(static_cast<std::size_t>(decimals), '0');
        }
    }
    result += exponent;
    return result;
}

} // namespace gaugix
