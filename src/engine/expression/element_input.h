// The engine-side half of an instrument: one per expression the instrument owns.
// The engine compiles it, registers it with the channels it reads or sends on and
// hands results to its sink; it knows nothing about widgets.
#pragma once

#include "expression/token.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

// Implemented by the instrument (or a test). Called on a receive thread under the
// DecodeLock: store and flag only, never draw, never allocate.
class ValueSink {
public:
    virtual ~ValueSink() = default;
    virtual void SetValue(double value) = 0;
    virtual void SetText(std::string_view text) = 0;
};

enum InputKindNumber : int32_t {
    kInputExpression = 1,  // evaluated into Value
    kInputTextChannel = 2, // the text of exactly one channel
    kInputSendChannel = 3, // exactly one channel the instrument sends to
};

struct ElementInput {
    std::string Source;
    int32_t InputKind = kInputExpression;
    TokenList Tokens;
    UpnProgram Program;
    std::vector<int32_t> Channels;
    bool SourceValid = false;
    bool SourceEmpty = false;
    int32_t TriggerChannel = 0;
    ValueSink* Sink = nullptr;
    // The instrument that owns this input, for views that lead back to it.
    void* Owner = nullptr;
};

} // namespace gaugix
