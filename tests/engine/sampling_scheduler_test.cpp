// The one sampling thread of all time charts: each timer fires at its own interval,
// late firings are caught up, stops carry the time on, and between firings the
// thread sleeps until the earliest timer is due. Most tests run on a clock the test
// moves; the last runs many timers on the real clock while they come and go.
#include "sampling/sampling_scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace gaugix {
namespace {

// A clock the test sets. It keeps the deadline the thread last slept towards and
// counts the sleeps, so the test can wait for the thread to have finished what is
// due instead of sleeping a guessed time.
class HandClock : public SamplingClock {
public:
    int64_t NowMs() override { return m_now.load(); }
    void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                   int64_t deadlineMs) override {
        m_deadline.store(deadlineMs);
        m_sleeps.fetch_add(1);
        // The test moves the time without notifying: look again soon.
        wake.wait_for(lock, std::chrono::milliseconds(1));
    }
    void Put(int64_t ms) { m_now.store(ms); }
    int64_t Deadline() const { return m_deadline.load(); }
    // Two more sleeps: a whole pass that began after now fired all that was due.
    void Settle() const {
        const int64_t start = m_sleeps.load();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_sleeps.load() < start + 2 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

private:
    std::atomic<int64_t> m_now{0};
    std::atomic<int64_t> m_deadline{0};
    std::atomic<int64_t> m_sleeps{0};
};

using Firing = std::pair<char, int64_t>; // which timer, with what time
using Firings = std::vector<Firing>;

class SamplingSchedulerTest : public ::testing::Test {
protected:
    std::unique_ptr<SamplingTimer> Add(char name, int32_t interval) {
        auto timer = scheduler.Add([this, name](int64_t t) {
            std::lock_guard lock(mutex);
            fired.emplace_back(name, t);
        });
        timer->SetInterval(interval);
        return timer;
    }
    // Moves the clock and returns what fired because of it.
    Firings Set(int64_t ms) {
        const std::size_t before = Fired().size();
        clock->Put(ms);
        clock->Settle();
        const Firings all = Fired();
        return Firings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    Firings Fired() {
        std::lock_guard lock(mutex);
        return fired;
    }

    HandClock* clock = new HandClock; // the scheduler owns it
    SamplingScheduler scheduler{std::unique_ptr<SamplingClock>(clock)};
    std::mutex mutex;
    Firings fired;
};

TEST_F(SamplingSchedulerTest, EachTimerFiresAtItsIntervalInTurnAndCatchesUpLateFirings) {
    auto a = Add('A', 200);
    auto b = Add('B', 300);
    a->SetEnabled(true);
    b->SetEnabled(true);
    const struct {
        int64_t now;
        Firings fired;
        int64_t sleepsUntil; // the earliest next firing
    } steps[] = {
        {199, {}, 200},
        {200, {{'A', 200}}, 300},
        {300, {{'B', 300}}, 400},
        // Almost a second late: the missed firings come at once, each timer in
        // turn, each with the time read; then the slots go on from where they were.
        {1250,
         {{'A', 1250},
          {'B', 1250},
          {'A', 1250},
          {'B', 1250},
          {'A', 1250},
          {'B', 1250},
          {'A', 1250},
          {'A', 1250}},
         1400},
        {1400, {{'A', 1400}}, 1500},
        {1500, {{'B', 1500}}, 1600},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Set(step.now), step.fired) << step.now;
        EXPECT_EQ(clock->Deadline(), step.sleepsUntil) << step.now;
    }
}

TEST_F(SamplingSchedulerTest, SleepsWithoutDeadlineUntilATimerRunsAndFollowsItsInterval) {
    clock->Settle();
    EXPECT_EQ(clock->Deadline(), SamplingClock::kNever);
    auto a = Add('A', 500);
    clock->Put(1000);
    clock->Settle();
    EXPECT_EQ(clock->Deadline(), SamplingClock::kNever); // added, not enabled
    a->SetEnabled(true);
    clock->Settle();
    EXPECT_EQ(clock->Deadline(), 1500);
    a->SetInterval(50); // taken at once by the running timer
    clock->Settle();
    EXPECT_EQ(clock->Deadline(), 1050);
    a->SetInterval(0); // never fires
    EXPECT_EQ(Set(5000), Firings{});
    EXPECT_EQ(clock->Deadline(), SamplingClock::kNever);
    a->SetInterval(500);
    a->SetEnabled(false);
    clock->Settle();
    EXPECT_EQ(clock->Deadline(), SamplingClock::kNever);
    EXPECT_EQ(Set(90000), Firings{});
}

TEST_F(SamplingSchedulerTest, StopAndStartCarryTheTimeOnAndResetStartsAtZero) {
    auto a = Add('A', 200);
    a->SetEnabled(true);
    EXPECT_EQ(Set(700), (Firings{{'A', 700}, {'A', 700}, {'A', 700}}));
    a->SetEnabled(false);
    EXPECT_FALSE(a->Enabled());
    EXPECT_EQ(Set(60000), Firings{}); // stopped: no firing, and this minute does not count
    a->SetEnabled(true);
    EXPECT_EQ(Set(60200), (Firings{{'A', 900}})); // 700 carried, then 200 more

    a->Reset();
    EXPECT_EQ(Set(60400), (Firings{{'A', 200}}));
    a->SetEnabled(false);
    a->Reset();
    a->SetEnabled(true);
    EXPECT_EQ(Set(60600), (Firings{{'A', 200}}));
    // What the owner clears under the reset sees no firing of the old time after it.
    bool cleared = false;
    a->Reset([&] {
        std::lock_guard lock(mutex);
        fired.clear();
        cleared = true;
    });
    EXPECT_TRUE(cleared);
    EXPECT_EQ(Set(60800), (Firings{{'A', 200}}));
}

TEST_F(SamplingSchedulerTest, TimersComeAndGoWhileOthersFire) {
    auto a = Add('A', 100);
    auto b = Add('B', 100);
    a->SetEnabled(true);
    b->SetEnabled(true);
    EXPECT_EQ(Set(100), (Firings{{'A', 100}, {'B', 100}}));
    b.reset();
    EXPECT_EQ(Set(200), (Firings{{'A', 200}}));
    auto c = Add('C', 150);
    c->SetEnabled(true); // its time starts now, at 200
    EXPECT_EQ(Set(350), (Firings{{'A', 350}, {'C', 150}}));
    a.reset();
    EXPECT_EQ(Set(500), (Firings{{'C', 300}}));
    EXPECT_EQ(clock->Deadline(), 650);
}

// Forty charts on the real clock at the shortest periods while others are added,
// started, stopped, reset and removed from a second thread: every running one keeps
// firing, each with rising times, and none fires after it is gone.
TEST(SamplingSchedulerRealClockTest, ManyTimersFireWhileOthersComeAndGo) {
    constexpr int kSteady = 40;
    SamplingScheduler scheduler;
    struct Count {
        std::atomic<int> Firings{0};
        std::atomic<int64_t> Last{-1};
        std::atomic<bool> Backwards{false};
    };
    std::vector<Count> counts(kSteady);
    std::vector<std::unique_ptr<SamplingTimer>> timers;
    for (int i = 0; i < kSteady; ++i) {
        Count& count = counts[i];
        timers.push_back(scheduler.Add([&count](int64_t t) {
            if (t < count.Last.load())
                count.Backwards.store(true);
            count.Last.store(t);
            count.Firings.fetch_add(1);
        }));
        timers.back()->SetInterval(10 + i % 5);
        timers.back()->SetEnabled(true);
    }
    std::atomic<bool> done{false};
    std::atomic<int> goneFirings{0};
    std::thread churn([&] {
        while (!done.load()) {
            auto other = scheduler.Add([&](int64_t) { goneFirings.fetch_add(1); });
            other->SetInterval(1);
            other->SetEnabled(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            other->Reset();
            other->SetEnabled(false);
            other->SetEnabled(true);
            other.reset();
            goneFirings.store(0); // nothing may come after the removal
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            EXPECT_EQ(goneFirings.load(), 0);
        }
    });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto allFired = [&] {
        for (const Count& count : counts)
            if (count.Firings.load() < 5)
                return false;
        return true;
    };
    while (!allFired() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    done.store(true);
    churn.join();
    EXPECT_TRUE(allFired());
    for (const Count& count : counts)
        EXPECT_FALSE(count.Backwards.load());
    timers.clear();
}

} // namespace
} // namespace gaugix
