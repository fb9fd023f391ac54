// Compiles one source on its own, with a lexer and parser of its own and no channel
// list touched: what the property panel tells about an input as it is typed, while
// the terminal's lists stay as the last rebuild left them.
#pragma once

#include "expression/compile_error.h"

#include <cstdint>
#include <string_view>

namespace gaugix {

struct SourceCheck {
    bool Valid = false; // the same verdict a rebuild gives
    bool Empty = false;
    CompileError Error; // why not valid; no fault for an empty source
};

// inputKind as in ElementInput: an expression, a text channel or a sending channel.
SourceCheck CheckSource(std::string_view source, int32_t inputKind);

} // namespace gaugix
