// Appending numbers to a project being written, without a temporary string: writing
// a project formats thousands of values, and each temporary is an allocation.
#pragma once

#include "text_sink.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace gaugix {

inline void AppendInt(TextSink& out, int64_t value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.Append(buffer, static_cast<std::size_t>(end - buffer));
}

// The same text as ColorToText: "$" and eight upper-case hex digits.
inline void AppendColor(TextSink& out, uint32_t color) {
    char buffer[9];
    buffer[0] = '$';
    for (int i = 8; i >= 1; --i) {
        buffer[i] = "0123456789ABCDEF"[color & 0xF];
        color >>= 4;
    }
    out.Append(buffer, sizeof buffer);
}

// A text holding a double quote or a line break cannot be written between quotes so
// that it reads back whole.
inline bool CannotBeQuoted(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : {'"', '\r', '\n'})
        if (std::memchr(text.data(), c, text.size()) != nullptr)
            return true;
    return false;
}

} // namespace gaugix
