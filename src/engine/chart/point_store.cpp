#include "point_store.h"

#include <algorithm>

namespace gaugix {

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
    if (first > 0)
        --first;
    if (last < Size())
        ++last;
    return {first, last};
}

} // namespace gaugix
