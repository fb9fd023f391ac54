/*
 * Turns time bounds into point indices by binary search, which relies on X never decreasing. A
 * result equal to the end of the searched stretch means no point there qualified. Visible joins a
 * lower and an upper bound, while LowerBoundNear only narrows the stretch and leaves the rest to
 * LowerBound.
 */
#include "point_store.h"

#include <algorithm>
#include <atomic>

namespace gaugix {

uint64_t PointStore::IdentityNumber::Next() noexcept {
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough: the atomic add alone keeps numbers distinct across threads.
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::size_t PointStore::LowerBound(double x, std::size_t from, std::size_t to) const {
    std::size_t low = from;
    std::size_t high = to;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if ((*this)[mid].X < x)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

std::size_t PointStore::LowerBoundNear(double x, std::size_t from, std::size_t to,
                                       std::size_t guess) const {
    guess = std::clamp(guess, from, to);
    std::size_t low = from; // every point before it lies left of x
    std::size_t high = to;  // it and every point after it lie at x or right of it
    std::size_t step = 1;
    if (guess < to && (*this)[guess].X < x) {
        low = guess + 1;
        while (low < high) {
            // From guess 10 the probes are 11, 13, 17, capped at the last point before high.
            const std::size_t probe = std::min(low + step, high) - 1;
            if ((*this)[probe].X >= x) {
                high = probe;
                break;
            }
            low = probe + 1;
            step *= 2;
        }
    } else {
        high = guess;
        while (low < high) {
            // The smaller step keeps the unsigned subtraction from passing low: from guess 10 with
            // low 0, probes are 9, 7, 3, 0.
            const std::size_t probe = high - std::min(step, high - low);
            if ((*this)[probe].X < x) {
                low = probe + 1;
                break;
            }
            high = probe;
            step *= 2;
        }
    }
    return LowerBound(x, low, high);
}

std::size_t PointStore::UpperBound(double x) const {
    std::size_t low = 0;
    std::size_t high = Size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if ((*this)[mid].X <= x)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

PointStore::Range PointStore::Visible(double xMin, double xMax) const {
    if (Size() == 0 || xMax < xMin)
        return {};
    std::size_t first = LowerBound(xMin);
    std::size_t last = UpperBound(xMax);
    // With X at 1, 2, 3, 4 and a view of 2..3, [1, 3) widens to [0, 4).
    if (first > 0)
        --first;
    if (last < Size())
        ++last;
    return {first, last};
}

} // namespace gaugix
