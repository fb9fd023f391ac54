// Every point a chart curve recorded since its last reset, nothing thinned. Points
// live in fixed blocks, so the store costs 16 bytes a point plus at most one
// partly filled block, and growing never copies what is already stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gaugix {

struct ChartPoint {
    double X = 0.0; // time in seconds
    double Y = 0.0;
};

class PointStore {
public:
    static constexpr std::size_t kBlockPoints = 65536; // 1 MiB a block

    void Append(const ChartPoint& point) {
        if (m_size % kBlockPoints == 0 && m_size / kBlockPoints == m_blocks.size())
            m_blocks.push_back(std::make_unique<ChartPoint[]>(kBlockPoints));
        m_blocks[m_size / kBlockPoints][m_size % kBlockPoints] = point;
        ++m_size;
    }
    // Frees the memory too.
    void Clear() {
        m_blocks.clear();
        m_blocks.shrink_to_fit();
        m_size = 0;
    }

    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    const ChartPoint& operator[](std::size_t i) const {
        return m_blocks[i / kBlockPoints][i % kBlockPoints];
    }
    // Bytes held for points, whole blocks counted.
    std::size_t MemoryBytes() const { return m_blocks.size() * kBlockPoints * sizeof(ChartPoint); }

    // The first point with X >= x (times only grow between resets).
    std::size_t LowerBound(double x) const;
    // The first point with X > x.
    std::size_t UpperBound(double x) const;

    // Indices [first, last) of the points a chart showing xMin..xMax needs: those
    // inside and one on each side, so the line runs out to both edges.
    struct Range {
        std::size_t First = 0;
        std::size_t Last = 0;
    };
    Range Visible(double xMin, double xMax) const;

private:
    std::vector<std::unique_ptr<ChartPoint[]>> m_blocks;
    std::size_t m_size = 0;
};

} // namespace gaugix
