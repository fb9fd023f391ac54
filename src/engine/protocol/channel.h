// One channel of the channel table: the last number and text received on it and
// the instruments that read or send on it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace gaugix {

struct ElementInput;

constexpr int kChannelCount = 1000;
// Longest command is 255 characters, so no payload is longer than this.
constexpr std::size_t kMaxCommandLength = 255;

struct TKanal {
    TKanal() { Text.reserve(kMaxCommandLength); } // storing a text never allocates
    double Value = 0.0;
    std::string Text;
    std::vector<ElementInput*> Listeners;
    std::vector<ElementInput*> Senders;
};

using ChannelArray = std::array<TKanal, kChannelCount>;

} // namespace gaugix
