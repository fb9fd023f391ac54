// The lowest and highest value of every block of a curve's points, on three levels
// (blocks of 64, 4096 and 262144 points), kept up to date as points arrive. Finding
// the extremes of any stretch of points then reads at most about 2 x 63 entries per
// level instead of every point, so a chart column of a day's recording costs about
// as much as one of a minute's. Costs 24 bytes per 64 points (0.38 bytes a point).
#pragma once

#include "chart/chunked_array.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace gaugix {

class PointStore;

class PointSummaries {
public:
    static constexpr std::size_t kFanOut = 64;
    static constexpr int kLevels = 3;

    // Where the lowest and the highest value of a stretch lie (the first of equal
    // ones). A value that is no number counts only when the stretch has nothing else.
    struct Extremes {
        std::size_t Min = 0;
        std::size_t Max = 0;
    };

    // The point with this index (the number of points before it) arrived.
    void Add(std::size_t index, double y);
    void Clear();
    std::size_t MemoryBytes() const;

    // The extremes of points[first, last), first < last <= points.Size().
    Extremes Find(const PointStore& points, std::size_t first, std::size_t last) const;

    static bool Lower(double y, double than) {
        return y < than || (std::isnan(than) && !std::isnan(y));
    }
    static bool Higher(double y, double than) {
        return y > than || (std::isnan(than) && !std::isnan(y));
    }

private:
    struct Block {
        double MinY = 0.0;
        double MaxY = 0.0;
        uint32_t MinAt = 0; // counted from the block's first point
        uint32_t MaxAt = 0;
    };
    static constexpr std::size_t kChunkBlocks = 1024;
    static constexpr std::size_t span(int level) { // points in a block of this level
        std::size_t points = 1;
        for (int i = 0; i <= level; ++i)
            points *= kFanOut;
        return points;
    }

    ChunkedArray<Block, kChunkBlocks> m_levels[kLevels];
};

} // namespace gaugix
