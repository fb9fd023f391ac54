// The loop's wake-up: however many receive threads raise work at once, the GUI
// thread is woken once until it takes the work, and again for work after that.
#include "protocol/loop_wake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace gaugix {
namespace {

TEST(LoopWakeTest, OnlyTheFirstRaiseAfterATakeWakes) {
    LoopWake wake;
    std::atomic<int> wakes{0};
    wake.Raise(); // no waker yet: nobody to wake, but the work waits
    EXPECT_TRUE(wake.Pending());
    wake.SetWaker([](void* count) { static_cast<std::atomic<int>*>(count)->fetch_add(1); }, &wakes);
    EXPECT_TRUE(wake.Take());
    EXPECT_FALSE(wake.Take());

    for (int round = 1; round <= 3; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < 5000; ++i)
                    wake.Raise();
            });
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(wakes.load(), round);
        EXPECT_TRUE(wake.Take());
        EXPECT_FALSE(wake.Pending());
    }
    wake.SetWaker(nullptr, nullptr);
    wake.Raise();
    EXPECT_EQ(wakes.load(), 3);
}

} // namespace
} // namespace gaugix
