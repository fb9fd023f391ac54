// Turns an instrument's source into tokens and the list of channels it reads.
#pragma once

#include "expression/compile_error.h"
#include "expression/token.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gaugix {

struct LexResult {
    bool LexOK = false;
    bool SourceEmpty = false;
    CompileError Error; // why LexOK is false for a source that is not empty
};

class TLexer {
public:
    // tokens and channels must be empty; on an error what was produced so far stays.
    // Each token learns where it stands in the source.
    LexResult Tokenise(std::string_view source, TokenList& tokens, std::vector<int32_t>& channels);
};

} // namespace gaugix
