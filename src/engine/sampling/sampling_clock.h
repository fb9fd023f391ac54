// The clock the sampling scheduler reads and sleeps on: milliseconds of a steady
// clock in the program, a clock the test moves by hand in the tests.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>

namespace gaugix {

class SamplingClock {
public:
    // A deadline that never comes: nothing is due.
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

    virtual ~SamplingClock() = default;
    virtual int64_t NowMs() = 0;
    // Sleeps on `wake` (which `lock` guards) until the clock reaches deadlineMs or
    // someone notifies; may return early, the caller looks again.
    virtual void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                           int64_t deadlineMs) = 0;
};

class SteadySamplingClock : public SamplingClock {
public:
    int64_t NowMs() override;
    void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                   int64_t deadlineMs) override;
};

} // namespace gaugix
