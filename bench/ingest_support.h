#pragma once

#include "expression/element_input.h"

#include <time.h>

#include <atomic>
#include <cstdint>
#include <string_view>

namespace gaugix::bench {

// CPU seconds of a clock: CLOCK_THREAD_CPUTIME_ID or CLOCK_PROCESS_CPUTIME_ID.
inline double CpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Counts the values that land on a channel; read from the benchmark's thread.
struct CountingSink : ValueSink {
    void SetValue(double) override { landed.fetch_add(1, std::memory_order_relaxed); }
    void SetText(std::string_view) override {}
    std::atomic<uint64_t> landed{0};
};

} // namespace gaugix::bench
