/*
 * Lexes a source, then by input kind parses it or tests for a lone channel; only the verdict and
 * the first fault outlive the call, since tokens and program are locals.
 */
#include "expression/source_check.h"

#include "expression/element_input.h"
#include "expression/lexer.h"
#include "expression/parser.h"

#include <vector>

namespace gaugix {

SourceCheck CheckSource(std::string_view source, int32_t inputKind) {
    SourceCheck check;
    TokenList tokens;
    std::vector<int32_t> channels;
    const LexResult lexed = TLexer().Tokenise(source, tokens, channels);
    check.Empty = lexed.SourceEmpty;
    // An empty source leaves here too: LexOK is false but Error holds no fault, so Empty alone
    // tells it apart.
    if (!lexed.LexOK) {
        check.Error = lexed.Error;
        return check;
    }
    switch (inputKind) {
    case kInputExpression: {
        TParser parser;
        UpnProgram program;
        check.Valid = parser.Parse(tokens, program);
        check.Error = parser.Error();
        break;
    }
    case kInputTextChannel:
    case kInputSendChannel: {
        check.Valid = tokens.size() == 1 && channels.size() == 1;
        if (!check.Valid) {
            // Point at the first token that is too much: the one after a channel,
            // or the first when it is no channel.
            const bool firstIsChannel = tokens.front()->Kind == kChannelToken;
            // Index 1 exists here, because a lone channel token would have been valid. For #5+#6
            // this picks the "+", at offset 2; for 7 it picks the number itself.
            const TToken& wrong = *tokens[firstIsChannel ? 1 : 0];
            check.Error = {CompileFault::SingleChannelExpected,
                           static_cast<std::size_t>(wrong.Offset), false,
                           static_cast<std::size_t>(wrong.Length)};
        }
        break;
    }
    default:
        break;
    }
    return check;
}

} // namespace gaugix
