// Drives a recorder as a device at a steady rate would: a receive thread calls
// `store(n)` for n = 0, 1, ... as fast as the rate allows, for `duration`, while this
// thread writes out every 400 ms, as the display tick does. Returns how many were
// stored; on a busy machine that can fall short of the rate asked for.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace gaugix::bench {

template <class Store, class WriteOut>
int64_t DriveAtRate(double rate, std::chrono::seconds duration, Store&& store,
                    WriteOut&& writeOut) {
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> done{false};
    int64_t stored = 0;
    std::thread receiver([&] {
        const auto start = Clock::now();
        int64_t n = 0;
        for (auto now = start; now - start < duration; now = Clock::now()) {
            const auto due =
                static_cast<int64_t>(rate * std::chrono::duration<double>(now - start).count());
            for (; n < due; ++n)
                store(n);
        }
        stored = n;
        done = true;
    });
    auto tick = Clock::now();
    while (!done.load()) {
        tick += std::chrono::milliseconds(400);
        std::this_thread::sleep_until(tick);
        writeOut();
    }
    receiver.join();
    return stored;
}

} // namespace gaugix::bench
