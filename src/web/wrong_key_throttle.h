// Guessing keys from one address: after a few wrong keys within a minute the
// address is answered 429 for a while. The table is bounded, so a flood of
// addresses costs memory only up to that bound (the oldest entries go first).
#pragma once

#include <QHash>
#include <QHostAddress>

#include <cstdint>

namespace gaugix {

class WrongKeyThrottle {
public:
    static constexpr int kAllowedFailures = 5;
    static constexpr std::int64_t kWindowMs = 60'000;
    static constexpr std::int64_t kBlockMs = 60'000;
    static constexpr int kMaxAddresses = 4096;

    // Whether `address` is answered 429 at `nowMs`.
    bool Blocked(const QHostAddress& address, std::int64_t nowMs) const;
    // A wrong key from `address`.
    void Failed(const QHostAddress& address, std::int64_t nowMs);

private:
    struct Record {
        int Failures = 0;
        std::int64_t FirstMs = 0;      // of the failures counted
        std::int64_t BlockedUntil = 0; // 0 while not blocked
    };
    void forgetOld(std::int64_t nowMs);

    QHash<QHostAddress, Record> m_records;
};

} // namespace gaugix
