// Two sample buffers between a receive thread that stores values and the GUI thread
// that writes them out every display tick. Neither side takes a lock or allocates:
// the GUI switches the buffer being filled and then waits for a store still under
// way in the old one to finish before reading it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace gaugix {

struct RecorderSample {
    int64_t TimeMs = 0; // since the recording's time 0
    double Value = 0.0;
};

class SampleDoubleBuffer {
public:
    // Samples written out per buffer; a further sample overwrites the spare place
    // and is lost, so a burst beyond this within one tick leaves no gap mark.
    static constexpr int kCapacity = 100;

    // Receive thread. Stores from different threads must not overlap (the
    // DecodeLock sees to that).
    void Store(int64_t timeMs, double value) {
        int which;
        for (;;) {
            which = m_filling.load();
            m_writing[which].store(true);
            // The GUI may have switched between the two lines above; it then no
            // longer waits for this buffer, so move to the other one.
            if (m_filling.load() == which)
                break;
            m_writing[which].store(false);
        }
        const int count = m_count[which].load(std::memory_order_relaxed);
        m_samples[which][count] = RecorderSample{timeMs, value};
        if (count < kCapacity)
            m_count[which].store(count + 1, std::memory_order_relaxed);
        m_writing[which].store(false);
    }

    // GUI thread: hands every waiting sample of the buffer being filled to `write`,
    // in arrival order, after switching the filling to the other buffer.
    template <class Write> int Drain(Write&& write) {
        const int which = m_filling.load();
        if (m_count[which].load() == 0)
            return 0;
        waitUntilStored(which);
        m_filling.store(1 - which);
        waitUntilStored(which);
        const int count = m_count[which].load();
        for (int i = 0; i < count; ++i)
            write(m_samples[which][i]);
        m_count[which].store(0);
        return count;
    }

private:
    void waitUntilStored(int which) const {
        while (m_writing[which].load()) {
        }
    }

    std::array<std::array<RecorderSample, kCapacity + 1>, 2> m_samples{};
    std::array<std::atomic<int>, 2> m_count{};
    std::array<std::atomic<bool>, 2> m_writing{};
    std::atomic<int> m_filling{0};
};

} // namespace gaugix
