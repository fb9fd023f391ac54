/*
 * Gives the steady clock's reading in milliseconds and sleeps until such a reading is reached.
 */
#include "sampling_clock.h"

#include <chrono>

namespace gaugix {

int64_t SteadySamplingClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadySamplingClock::WaitUntil(std::condition_variable& wake,
                                    std::unique_lock<std::mutex>& lock, int64_t deadlineMs) {
    using namespace std::chrono;
    // Converting kNever to the clock's finer ticks could overflow, so it waits without a deadline.
    if (deadlineMs == kNever) {
        wake.wait(lock);
        return;
    }
    wake.wait_until(lock, time_point<steady_clock, milliseconds>(milliseconds(deadlineMs)));
}

} // namespace gaugix
