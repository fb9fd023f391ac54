#pragma once

namespace gaugix {

// The neighbouring multiples of the grid below and above, as the arrow keys step. The
// division truncates toward zero, so -5 goes down to 0.
inline int GridBelow(int value, int grid) {
    return ((value - 1) / grid) * grid;
}

inline int GridAbove(int value, int grid) {
    return (value / grid) * grid + grid;
}

} // namespace gaugix
