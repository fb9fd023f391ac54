// The program-wide lock around decoding, evaluation and compilation. A plain
// mutex that also remembers its holder, so the decoder can check in debug builds
// that it is called with the lock held.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace gaugix {

class DecodeLock {
public:
    void lock() {
        m_mutex.lock();
        m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
    bool try_lock() {
        if (!m_mutex.try_lock())
            return false;
        m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        return true;
    }
    void unlock() {
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }
    bool HeldByThisThread() const {
        return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }

private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
};

} // namespace gaugix
