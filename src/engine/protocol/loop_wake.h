// Tells the GUI thread that the connected loop has work: characters for the
// terminal's raw pane, a command for its list, a lost port. Any
// thread raises it without allocating or waiting; only the first raise after the
// loop took the work wakes the GUI thread, so a stream of data costs one wake-up per
// loop pass and an idle connection none.
#pragma once

#include <atomic>

namespace gaugix {

class LoopWake {
public:
    using WakeFunction = void (*)(void* context);

    // The program's: receive threads raise it, the GUI's connection view takes it.
    static LoopWake& Program() {
        static LoopWake wake;
        return wake;
    }

    // GUI thread, while no receive thread runs. Null wakes nobody.
    void SetWaker(WakeFunction wake, void* context) {
        m_context.store(context, std::memory_order_relaxed);
        m_wake.store(wake, std::memory_order_release);
    }

    // Any thread.
    void Raise() {
        // The plain load keeps a busy stream off the locked exchange.
        if (m_raised.load(std::memory_order_relaxed) ||
            m_raised.exchange(true, std::memory_order_acq_rel))
            return;
        if (WakeFunction wake = m_wake.load(std::memory_order_acquire))
            wake(m_context.load(std::memory_order_relaxed));
    }

    // GUI thread: whether work was raised since the last take; a raise after this
    // wakes the GUI thread again.
    bool Take() { return m_raised.exchange(false, std::memory_order_acq_rel); }
    bool Pending() const { return m_raised.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_raised{false};
    std::atomic<WakeFunction> m_wake{nullptr};
    std::atomic<void*> m_context{nullptr};
};

} // namespace gaugix
