// Appending numbers to a line being written, without a temporary string: writing a
// project formats thousands of values, and each temporary is an allocation.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace gaugix {

inline void AppendInt(std::string& out, int64_t value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

// The same text as ColorToText: "$" and eight upper-case hex digits.
inline void AppendColor(std::string& out, uint32_t color) {
    char buffer[9];
    buffer[0] = '$';
    for (int i = 8; i >= 1; --i) {
        buffer[i] = "0123456789ABCDEF"[color & 0xF];
        color >>= 4;
    }
    out.append(buffer, sizeof buffer);
}

} // namespace gaugix
