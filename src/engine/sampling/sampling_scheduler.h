// The one thread that samples every time chart. Each chart holds a SamplingTimer
// that fires its callback once per interval while enabled, with the time in
// milliseconds since its recording started. A firing that comes late is caught up
// in the next passes without sleeping, so the average rate stays one per interval;
// a stop keeps the time reached, and the next start goes on from there. Between
// firings the thread sleeps until the earliest timer is due, and with no timer
// enabled until it is woken.
#pragma once

#include "sampling/sampling_clock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gaugix {

class SamplingScheduler;

class SamplingTimer {
public:
    using Callback = std::function<void(int64_t elapsedMs)>;

    // Leaves the scheduler; a callback under way ends first, and none follows.
    ~SamplingTimer();
    SamplingTimer(const SamplingTimer&) = delete;
    SamplingTimer& operator=(const SamplingTimer&) = delete;

    // Enabling starts the time where the last stop left it.
    void SetEnabled(bool enabled);
    bool Enabled() const;
    // Time goes back to 0 (also the time carried over a stop). Waits for a callback
    // under way, so none with the old time follows; `whileHeld` runs before any
    // callback with the new time can (the owner clears what the callback fills).
    void Reset(const std::function<void()>& whileHeld = {});
    // Milliseconds between two firings; 0 or less never fires.
    void SetInterval(int32_t ms);
    int32_t Interval() const;

private:
    friend class SamplingScheduler;
    SamplingTimer(SamplingScheduler& scheduler, Callback callback);

    SamplingScheduler& m_scheduler;
    Callback m_callback;
    // Guarded by the scheduler's mutex.
    int32_t m_interval = 1000;
    bool m_enabled = false;
    int64_t m_origin = 0;  // clock time of elapsed time 0
    int64_t m_due = 0;     // clock time of the last firing slot
    int64_t m_carried = 0; // elapsed time reached at the last stop
};

class SamplingScheduler {
public:
    // Starts the thread; without a clock it reads the steady clock.
    explicit SamplingScheduler(std::unique_ptr<SamplingClock> clock = nullptr);
    // Stops the thread and waits for it. Every timer must be gone before.
    ~SamplingScheduler();
    SamplingScheduler(const SamplingScheduler&) = delete;
    SamplingScheduler& operator=(const SamplingScheduler&) = delete;

    // The program's scheduler, started on first use.
    static SamplingScheduler& Shared();

    // A new timer, disabled, interval 1000 ms. It must go before the scheduler.
    std::unique_ptr<SamplingTimer> Add(SamplingTimer::Callback callback);

private:
    friend class SamplingTimer;
    void remove(SamplingTimer* timer);
    void run();
    // One firing of every timer that is due; returns the clock time the earliest
    // enabled timer is due next (kNever with none enabled).
    int64_t firePass(bool& fired);

    std::unique_ptr<SamplingClock> m_clock;
    // Held by the thread except while it sleeps; the timers' state lives under it.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<SamplingTimer*> m_timers;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace gaugix
