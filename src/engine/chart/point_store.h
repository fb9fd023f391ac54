// Every point a chart curve recorded since its last reset, nothing thinned. Points
// live in fixed blocks, so the store costs 16 bytes a point plus at most one
// partly filled block, and growing never copies what is already stored. Beside
// the points it keeps their block summaries (lowest and highest values), so a
// chart can show any stretch without reading every point of it.
#pragma once

#include "chart/chunked_array.h"
#include "chart/point_summaries.h"

#include <cstddef>
#include <cstdint>

namespace gaugix {

struct ChartPoint {
    double X = 0.0; // time in seconds
    double Y = 0.0;
};

class PointStore {
public:
    static constexpr std::size_t kBlockPoints = 65536; // 1 MiB a block

    void Append(const ChartPoint& point) {
        m_summaries.Add(m_points.Size(), point.Y);
        m_points.PushBack(point);
    }
    // Frees the memory too.
    void Clear() {
        m_points.Clear();
        m_summaries.Clear();
        m_identity = IdentityNumber();
    }

    // A number no other store has, nor this one before its last Clear: what was
    // read from a store with the same identity still holds, as points only grow.
    uint64_t Identity() const { return m_identity.Value; }

    std::size_t Size() const { return m_points.Size(); }
    bool Empty() const { return m_points.Size() == 0; }
    const ChartPoint& operator[](std::size_t i) const { return m_points[i]; }
    // Bytes held for points and their summaries, whole blocks counted.
    std::size_t MemoryBytes() const { return m_points.MemoryBytes() + SummaryBytes(); }
    std::size_t SummaryBytes() const { return m_summaries.MemoryBytes(); }

    // The first point with X >= x (times only grow between resets), searched in
    // [from, to).
    std::size_t LowerBound(double x) const { return LowerBound(x, 0, Size()); }
    std::size_t LowerBound(double x, std::size_t from, std::size_t to) const;
    // The same, searched outwards from `guess`: cheap when the answer lies near
    // it, as the next column's edge does in a steady stream of samples, since the
    // far ends of a long stretch are cold in the cache.
    std::size_t LowerBoundNear(double x, std::size_t from, std::size_t to, std::size_t guess) const;
    // The first point with X > x.
    std::size_t UpperBound(double x) const;

    // Indices [first, last) of the points a chart showing xMin..xMax needs: those
    // inside and one on each side, so the line runs out to both edges.
    struct Range {
        std::size_t First = 0;
        std::size_t Last = 0;
    };
    Range Visible(double xMin, double xMax) const;

    // Where the lowest and highest values of points[first, last) lie (first < last).
    PointSummaries::Extremes Extremes(std::size_t first, std::size_t last) const {
        return m_summaries.Find(*this, first, last);
    }

private:
    // A store moved elsewhere gets a number of its own as well.
    struct IdentityNumber {
        IdentityNumber() noexcept : Value(Next()) {}
        IdentityNumber(const IdentityNumber&) noexcept : Value(Next()) {}
        IdentityNumber& operator=(const IdentityNumber&) noexcept {
            Value = Next();
            return *this;
        }
        static uint64_t Next() noexcept;
        uint64_t Value;
    };

    ChunkedArray<ChartPoint, kBlockPoints> m_points;
    PointSummaries m_summaries;
    IdentityNumber m_identity;
};

} // namespace gaugix
