#include "point_summaries.h"

#include "chart/point_store.h"

#include <algorithm>

namespace gaugix {

// A block of single points is read as one piece of memory.
static_assert(PointStore::kBlockPoints % PointSummaries::kFanOut == 0);

void PointSummaries::Add(std::size_t index, double y) {
    for (int level = 0; level < kLevels; ++level) {
        const std::size_t offset = index % span(level);
        if (offset == 0) {
            m_levels[level].PushBack(Block{y, y, 0, 0});
            continue;
        }
        Block& block = m_levels[level].Back();
        if (Lower(y, block.MinY)) {
            block.MinY = y;
            block.MinAt = static_cast<uint32_t>(offset);
        }
        if (Higher(y, block.MaxY)) {
            block.MaxY = y;
            block.MaxAt = static_cast<uint32_t>(offset);
        }
    }
}

void PointSummaries::Clear() {
    for (auto& level : m_levels)
        level.Clear();
}

std::size_t PointSummaries::MemoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& level : m_levels)
        bytes += level.MemoryBytes();
    return bytes;
}

PointSummaries::Extremes PointSummaries::Find(const PointStore& points, std::size_t first,
                                              std::size_t last) const {
    Extremes found{first, first};
    double minY = std::nan("");
    double maxY = minY;
    const auto take = [&](std::size_t minAt, double low, std::size_t maxAt, double high) {
        if (Lower(low, minY)) {
            minY = low;
            found.Min = minAt;
        }
        if (Higher(high, maxY)) {
            maxY = high;
            found.Max = maxAt;
        }
    };
    // Single points within one block of 64, which lies in one piece of memory (the
    // store's chunks hold whole blocks).
    const auto singles = [&](std::size_t from, std::size_t to) {
        const ChartPoint* point = &points[from];
        for (std::size_t i = from; i < to; ++i, ++point)
            take(i, point->Y, i, point->Y);
    };
    // Single points up to a block boundary, then the biggest blocks that fit whole
    // (a block still filling counts whole once the stretch runs to the last point),
    // then the single points of the last block.
    std::size_t i = std::min(last, (first + kFanOut - 1) / kFanOut * kFanOut);
    if (first < i)
        singles(first, i);
    while (i < last) {
        bool usedBlock = false;
        for (int level = kLevels - 1; level >= 0; --level) {
            const std::size_t size = span(level);
            if (i % size != 0)
                continue;
            const std::size_t end = std::min(i + size, points.Size());
            if (end > last)
                continue;
            const Block& block = m_levels[level][i / size];
            take(i + block.MinAt, block.MinY, i + block.MaxAt, block.MaxY);
            i = end;
            usedBlock = true;
            break;
        }
        if (!usedBlock) { // not even a block of 64 fits: the rest lies in this one
            singles(i, last);
            break;
        }
    }
    return found;
}

} // namespace gaugix
