/*
 * Counts wrong keys for each address in a window that opens at the first failure, and tells from
 * that record whether the address is still blocked. A lookup adds no record; only a failure does.
 * Both calls take the time from the caller, so the two must use the same clock.
 */
#include "wrong_key_throttle.h"

namespace gaugix {

bool WrongKeyThrottle::Blocked(const QHostAddress& address, std::int64_t nowMs) const {
    const auto found = m_records.constFind(address);
    return found != m_records.constEnd() && found->BlockedUntil > nowMs;
}

void WrongKeyThrottle::Failed(const QHostAddress& address, std::int64_t nowMs) {
    if (!m_records.contains(address) && m_records.size() >= kMaxAddresses)
        forgetOld(nowMs);
    Record& record = m_records[address];
    if (record.Failures == 0 || nowMs - record.FirstMs > kWindowMs) {
        record.Failures = 0;
        record.FirstMs = nowMs;
    }
    // Failures at 0, 10, 20, 30 and 40 s block until 100 s; one more meanwhile moves the end on.
    if (++record.Failures >= kAllowedFailures)
        record.BlockedUntil = nowMs + kBlockMs;
}

void WrongKeyThrottle::forgetOld(std::int64_t nowMs) {
    for (auto it = m_records.begin(); it != m_records.end();) {
        if (it->BlockedUntil <= nowMs && nowMs - it->FirstMs > kWindowMs)
            it = m_records.erase(it);
        else
            ++it;
    }
    // Still full: every address is busy guessing; the table starts anew rather
    // than grow.
    if (m_records.size() >= kMaxAddresses)
        m_records.clear();
}

} // namespace gaugix
