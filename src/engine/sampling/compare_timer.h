// The sampling thread of the time charts: fires its callback once per interval
// while enabled, with the time in milliseconds since the recording started. A
// firing that comes late is caught up in the next passes without sleeping, so the
// average rate stays one per interval; a stop keeps the time reached, and the next
// start goes on from there.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace gaugix {

class TCompareTimer {
public:
    // Milliseconds of a steady clock; a test puts in its own.
    using Clock = std::function<int64_t()>;
    using Callback = std::function<void(int64_t elapsedMs)>;

    static constexpr int kEnabledSleepMs = 5;
    static constexpr int kDisabledSleepMs = 100;

    // Starts the thread at once, disabled, with a callback that does nothing.
    explicit TCompareTimer(Clock clock = nullptr);
    // Stops the thread and waits for it.
    ~TCompareTimer();
    TCompareTimer(const TCompareTimer&) = delete;
    TCompareTimer& operator=(const TCompareTimer&) = delete;

    // Take effect in the thread's next pass.
    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled.load(); }
    // The thread has taken up an enabling and fires from now on.
    bool Running() const { return m_running.load(); }
    // Time goes back to 0 (also the time carried over a stop). Waits for a callback
    // under way, so none with the old time follows; `whileHeld` runs before any
    // callback with the new time can (the owner clears what the callback fills).
    void Reset(const std::function<void()>& whileHeld = {});
    void SetInterval(int32_t ms) { m_interval.store(ms); }
    int32_t Interval() const { return m_interval.load(); }
    // Set before enabling.
    void SetCallback(Callback callback);

    static int64_t SteadyMilliseconds();

private:
    void run();
    // Sleeps the time unless stopped or, while enabled, disabled meanwhile.
    void sleepFor(std::unique_lock<std::mutex>& lock, int ms);

    Clock m_clock;
    Callback m_callback = [](int64_t) {};
    std::atomic<int32_t> m_interval{1000};
    std::atomic<bool> m_enabled{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    // The time state; the thread holds the lock except while sleeping.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int64_t m_origin = 0;
    int64_t m_due = 0;
    int64_t m_now = 0;
    int64_t m_carried = 0;
    std::thread m_thread;
};

} // namespace gaugix
