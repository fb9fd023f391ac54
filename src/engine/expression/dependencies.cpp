#include "expression/dependencies.h"

#include "expression/interpreter.h"
#include "protocol/terminal.h"

#include <mutex>

namespace gaugix {

void Calculate(ElementInput& input, TInterpreter& interpreter) {
    if (!input.SourceValid || input.InputKind != kInputExpression)
        return;
    const double result = interpreter.Run(input.Program);
    if (input.Sink)
        input.Sink->SetValue(result);
}

namespace {

// Text and sending inputs name exactly one channel and nothing else.
bool isSingleChannel(const ElementInput& input) {
    return input.Tokens.size() == 1 && input.Channels.size() == 1;
}

void compile(TTerminal& terminal, ElementInput& input) {
    input.TriggerChannel = 0;
    // The program points into the tokens, so it goes first, whatever the kind.
    input.Program.clear();
    input.Tokens.clear();
    input.Channels.clear();

    const LexResult lexed = terminal.Lexer.Tokenise(input.Source, input.Tokens, input.Channels);
    input.SourceValid = lexed.LexOK;
    input.SourceEmpty = lexed.SourceEmpty;

    switch (input.InputKind) {
    case kInputExpression:
        if (input.SourceValid)
            input.SourceValid = terminal.Parser.Parse(input.Tokens, input.Program);
        if (input.SourceValid) {
            // AddListener skips a channel that is already listed (#5+#5).
            for (const int32_t channel : input.Channels)
                terminal.AddListener(channel, &input);
        }
        break;
    case kInputTextChannel:
        if (input.SourceValid && !isSingleChannel(input))
            input.SourceValid = false;
        if (input.SourceValid)
            terminal.AddListener(input.Channels.front(), &input);
        break;
    case kInputSendChannel:
        if (input.SourceValid && !isSingleChannel(input))
            input.SourceValid = false;
        if (input.SourceValid) {
            input.TriggerChannel = input.Channels.front();
            terminal.AddSender(input.TriggerChannel, &input);
        }
        // A sender reads no channel; its one channel lives on in TriggerChannel.
        input.Channels.clear();
        break;
    default:
        break;
    }
}

} // namespace

void CompileInput(TTerminal& terminal, ElementInput& input) {
    compile(terminal, input);
}

void ReleaseInput(TTerminal& terminal, ElementInput& input) {
    // compile registered a listener only on channels it lists, a sender only on
    // its trigger channel; names it did not register under are erased harmlessly.
    auto erase = [&terminal, &input](int32_t channel, auto member) {
        if (channel >= 0 && channel < kChannelCount)
            std::erase(terminal.ChannelTable[channel].*member, &input);
    };
    for (const int32_t channel : input.Channels)
        erase(channel, &TKanal::Listeners);
    erase(input.TriggerChannel, &TKanal::Senders);
}

void BuildDependencies(TTerminal& terminal, std::span<ElementInput* const> inputs,
                       const std::function<void()>& afterRebuild) {
    // Decoders must not walk half-built lists nor evaluate a program being replaced.
    std::lock_guard<DecodeLock> lock(terminal.DecodeLock);
    terminal.ClearListeners();
    terminal.ClearSenders();
    for (ElementInput* input : inputs)
        compile(terminal, *input);
    if (afterRebuild)
        afterRebuild();
}

} // namespace gaugix
