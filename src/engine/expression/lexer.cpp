#include "expression/lexer.h"
namespace gaugix {
LexResult TLexer::Tokenise(std::string_view, TokenList&, std::vector<int32_t>&) {
    return {};
}
} // namespace gaugix
