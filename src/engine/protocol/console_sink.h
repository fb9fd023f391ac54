// What the decoder needs of the console view: channel 0 goes there while it is on.
#pragma once

#include <string_view>

namespace gaugix {

class ConsoleSink {
public:
    virtual ~ConsoleSink() = default;
    virtual bool IsActive() const = 0;
    // payload: the type letter and the text, without "#0" and the final ";".
    virtual void Receive(std::string_view payload) = 0;
};

} // namespace gaugix
