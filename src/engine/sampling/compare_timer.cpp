/*
 * Runs a thread that calls back once per interval with the elapsed time. The time fields belong to
 * whoever holds the mutex; the thread gives it up while sleeping and briefly after each callback,
 * which is when Reset and the setters get in.
 */
#include "compare_timer.h"

#include <chrono>

namespace gaugix {

int64_t TCompareTimer::SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TCompareTimer::TCompareTimer(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(&SteadyMilliseconds)) {
    m_thread = std::thread([this] { run(); });
}

TCompareTimer::~TCompareTimer() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so the change cannot fall between the thread's check and its wait,
        // where the wake-up would be lost.
        m_stop.store(true);
    }
    m_wake.notify_all();
    m_thread.join();
}

void TCompareTimer::SetEnabled(bool enabled) {
    {
        std::lock_guard lock(m_mutex);
        m_enabled.store(enabled);
    }
    m_wake.notify_all();
}

void TCompareTimer::Reset(const std::function<void()>& whileHeld) {
    std::lock_guard lock(m_mutex);
    m_carried = 0;
    m_now = m_clock();
    m_due = m_origin = m_now;
    // Runs under the mutex, so it must not call SetEnabled, SetCallback or Reset, which would lock
    // it again.
    if (whileHeld)
        whileHeld();
}

void TCompareTimer::SetCallback(Callback callback) {
    std::lock_guard lock(m_mutex);
    m_callback = callback ? std::move(callback) : Callback([](int64_t) {});
}

void TCompareTimer::sleepFor(std::unique_lock<std::mutex>& lock, int ms) {
    const bool wasEnabled = m_enabled.load();
    m_wake.wait_for(lock, std::chrono::milliseconds(ms),
                    [&] { return m_stop.load() || m_enabled.load() != wasEnabled; });
}

void TCompareTimer::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stop.load()) {
        if (!m_enabled.load()) {
            sleepFor(lock, kDisabledSleepMs);
            continue;
        }
        m_due = m_now = m_clock();
        // Places the origin back by the time already reached: with 2500 carried and a clock at
        // 10000 it is 7500, so counting goes on from 2500.
        m_origin = m_due - m_carried;
        m_running.store(true);
        while (m_enabled.load() && !m_stop.load()) {
            m_now = m_clock();
            const int64_t lag = m_now - m_due;
            const int32_t interval = m_interval.load();
            // At interval 100 and lag 350, three passes fire without sleeping, then the lag of 50
            // leads to a sleep. Each callback gets the actual elapsed time, not the due time.
            if (interval > 0 && lag >= interval) {
                // Not `now`: a late firing is made up by the next pass.
                m_due += interval;
                m_callback(m_now - m_origin);
                // A long catch-up must not hold off a stop or a reset.
                lock.unlock();
                lock.lock();
            } else {
                sleepFor(lock, kEnabledSleepMs);
            }
        }
        m_carried = m_now - m_origin;
        m_running.store(false);
    }
}

} // namespace gaugix
