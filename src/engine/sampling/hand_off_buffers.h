// Two sample buffers between a thread that produces samples (a receive thread, a
// sampling timer) and the GUI thread that takes them every display tick. Neither
// side takes a lock or allocates: the GUI switches the buffer being filled and then
// waits for a store still under way in the old one to finish before reading it.
#pragma once

#include <array>
#include <atomic>

namespace gaugix {

template <class Sample> class HandOffBuffers {
public:
    // Samples handed over per buffer; a further sample overwrites the spare place
    // and is lost, so a burst beyond this within one tick leaves no gap mark.
    static constexpr int kCapacity = 100;

    // Producer side. Stores from different threads must not overlap.
    void Put(const Sample& sample) {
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
        m_samples[which][count] = sample;
        if (count < kCapacity)
            m_count[which].store(count + 1, std::memory_order_relaxed);
        m_writing[which].store(false);
    }

    // GUI thread: hands the waiting samples of the buffer being filled to
    // `take(const Sample* first, int count)` as one batch, in arrival order, after
    // switching the filling to the other buffer. Nothing happens when none wait.
    template <class Take> int DrainBatch(Take&& take) {
        const int which = m_filling.load();
        if (m_count[which].load() == 0)
            return 0;
        waitUntilStored(which);
        m_filling.store(1 - which);
        waitUntilStored(which);
        const int count = m_count[which].load();
        take(m_samples[which].data(), count);
        m_count[which].store(0);
        return count;
    }

    // The same, one sample at a time.
    template <class Write> int Drain(Write&& write) {
        return DrainBatch([&write](const Sample* first, int count) {
            for (int i = 0; i < count; ++i)
                write(first[i]);
        });
    }

    // Drops what waits in both buffers (GUI thread).
    void Discard() {
        DrainBatch([](const Sample*, int) {});
        DrainBatch([](const Sample*, int) {});
    }

private:
    void waitUntilStored(int which) const {
        while (m_writing[which].load()) {
        }
    }

    std::array<std::array<Sample, kCapacity + 1>, 2> m_samples{};
    std::array<std::atomic<int>, 2> m_count{};
    std::array<std::atomic<bool>, 2> m_writing{};
    std::atomic<int> m_filling{0};
};

} // namespace gaugix
