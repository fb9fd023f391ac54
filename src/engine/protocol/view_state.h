// The colour of the status frame on the terminal and console pages.
#pragma once

#include <cstdint>

namespace gaugix {

constexpr uint32_t kViewLiveColour = 0x00FF00;     // green: on and connected
constexpr uint32_t kViewWaitingColour = 0x00FFFF;  // yellow: on, waiting for a connection
constexpr uint32_t kViewInactiveColour = 0x828282; // grey: the frame's own outline colour

constexpr uint32_t ViewStateColour(bool active, bool connected) {
    if (!active)
        return kViewInactiveColour;
    return connected ? kViewLiveColour : kViewWaitingColour;
}

} // namespace gaugix
