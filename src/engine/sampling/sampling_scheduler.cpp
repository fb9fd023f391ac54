#include "sampling_scheduler.h"

#include <algorithm>

namespace gaugix {

SamplingTimer::SamplingTimer(SamplingScheduler& scheduler, Callback callback)
    : m_scheduler(scheduler), m_callback(std::move(callback)) {
    if (!m_callback)
        m_callback = [](int64_t) {};
}

SamplingTimer::~SamplingTimer() {
    m_scheduler.remove(this);
}

void SamplingTimer::SetEnabled(bool enabled) {
    {
        std::lock_guard lock(m_scheduler.m_mutex);
        if (enabled == m_enabled)
            return;
        const int64_t now = m_scheduler.m_clock->NowMs();
        if (enabled) {
            m_due = now;
            m_origin = now - m_carried;
        } else {
            m_carried = now - m_origin;
        }
        m_enabled = enabled;
    }
    // The thread's next deadline may be this timer's now.
    m_scheduler.m_wake.notify_all();
}

bool SamplingTimer::Enabled() const {
    std::lock_guard lock(m_scheduler.m_mutex);
    return m_enabled;
}

void SamplingTimer::Reset(const std::function<void()>& whileHeld) {
    std::lock_guard lock(m_scheduler.m_mutex);
    m_carried = 0;
    m_due = m_origin = m_scheduler.m_clock->NowMs();
    if (whileHeld)
        whileHeld();
    // The next firing is one interval later, never earlier: no wake needed.
}

void SamplingTimer::SetInterval(int32_t ms) {
    {
        std::lock_guard lock(m_scheduler.m_mutex);
        m_interval = ms;
    }
    m_scheduler.m_wake.notify_all();
}

int32_t SamplingTimer::Interval() const {
    std::lock_guard lock(m_scheduler.m_mutex);
    return m_interval;
}

SamplingScheduler::SamplingScheduler(std::unique_ptr<SamplingClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_unique<SteadySamplingClock>()) {
    m_thread = std::thread([this] { run(); });
}

SamplingScheduler::~SamplingScheduler() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

SamplingScheduler& SamplingScheduler::Shared() {
    static SamplingScheduler scheduler;
    return scheduler;
}

std::unique_ptr<SamplingTimer> SamplingScheduler::Add(SamplingTimer::Callback callback) {
    std::unique_ptr<SamplingTimer> timer(new SamplingTimer(*this, std::move(callback)));
    std::lock_guard lock(m_mutex);
    m_timers.push_back(timer.get());
    return timer;
}

void SamplingScheduler::remove(SamplingTimer* timer) {
    // The thread calls back only under the lock, so none is under way once it is ours.
    std::lock_guard lock(m_mutex);
    std::erase(m_timers, timer);
}

int64_t SamplingScheduler::firePass(bool& fired) {
    const int64_t now = m_clock->NowMs();
    int64_t next = SamplingClock::kNever;
    fired = false;
    for (SamplingTimer* timer : m_timers) {
        if (!timer->m_enabled || timer->m_interval <= 0)
            continue;
        if (now - timer->m_due >= timer->m_interval) {
            // Not `now`: a late firing is made up by the next pass.
            timer->m_due += timer->m_interval;
            timer->m_callback(now - timer->m_origin);
            fired = true;
        }
        next = std::min(next, timer->m_due + timer->m_interval);
    }
    return next;
}

void SamplingScheduler::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        bool fired = false;
        const int64_t next = firePass(fired);
        if (fired) {
            // Catching up goes on at once, but a stop, a reset or a removal may
            // come in between passes.
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
            continue;
        }
        m_clock->WaitUntil(m_wake, lock, next);
    }
}

} // namespace gaugix
