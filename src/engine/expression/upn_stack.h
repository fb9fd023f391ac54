// The evaluation stack: a fixed array, so evaluating never allocates.
#pragma once

#include <cstdint>

namespace gaugix {

class TUPNStack {
public:
    static constexpr int32_t kCapacity = 1000;

    // A push onto a full stack is dropped; a pop from an empty one yields 0.
    void Push(double value) {
        if (m_count < kCapacity)
            m_values[m_count++] = value;
    }
    double Pop() { return m_count > 0 ? m_values[--m_count] : 0.0; }
    void Clear() { m_count = 0; }
    int32_t Count() const { return m_count; }

private:
    double m_values[kCapacity];
    int32_t m_count = 0;
};

} // namespace gaugix
