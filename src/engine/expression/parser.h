// Checks the grammar of an expression's tokens and orders them for evaluation (UPN).
#pragma once

#include "expression/token.h"

namespace gaugix {

class TParser {
public:
    // program must be empty. A leading or bracketed "-" becomes "*" with a new -1
    // token inserted into tokens. Returns ParseOK.
    bool Parse(TokenList& tokens, UpnProgram& program);
};

} // namespace gaugix
