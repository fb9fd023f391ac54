#include "expression/parser.h"
namespace gaugix {
bool TParser::Parse(TokenList&, UpnProgram&) {
    return false;
}
} // namespace gaugix
