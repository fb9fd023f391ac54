#include "point_decimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gaugix {

namespace {
constexpr std::size_t kReadDirectly = 8;
} // namespace

const std::vector<ChartPoint>& PointDecimator::Points(const PointStore& points, double t0,
                                                      double t1, int columns) {
    return Points(points, t0, t1, Columns{t0, t1, columns});
}

const std::vector<ChartPoint>& PointDecimator::Points(const PointStore& points, double t0,
                                                      double t1, const Columns& layout) {
    const int columns = layout.Count;
    m_points.clear();
    m_thinned = false;
    const PointStore::Range range = points.Visible(t0, t1);
    if (range.First == range.Last)
        return m_points;
    const std::size_t inside = points.LowerBound(t0, range.First, range.Last);
    const std::size_t end = points.UpperBound(t1);
    const auto pixels = static_cast<std::size_t>(std::max(columns, 1));
    const std::size_t parts = layout.Halves ? 2 : 1;
    const std::size_t width = pixels * parts; // the columns found, halves where split
    m_points.reserve(6 * pixels + 2);
    if (end - inside < 2 * pixels) {
        for (std::size_t i = range.First; i < range.Last; ++i)
            m_points.push_back(points[i]);
        return m_points;
    }
    m_thinned = true;
    if (points.Identity() != m_store)
        m_columns.clear(); // another store, or cleared since
    m_previous.swap(m_columns);
    m_columns.clear();
    m_columns.reserve(width);

    m_lastAt = SIZE_MAX;
    if (range.First < inside)
        m_points.push_back(points[range.First]);
    const double span = layout.End - layout.Start;
    const double columnTime = span / static_cast<double>(width);
    const std::size_t perColumn = (end - inside) / width;
    std::size_t first = inside;
    // How far the edges moved since the last call, in points: the same for every
    // column while samples come at a steady period.
    std::ptrdiff_t moved = 0;
    // Columns laid out as last time keep the edges found inside the points then:
    // points only come after the last one.
    const bool sameColumns =
        !m_previous.empty() && layout.Start == m_t0 && columnTime == m_columnTime;
    for (std::size_t index = 1; index <= width && first < end; ++index) {
        const double right =
            layout.Start + span * static_cast<double>(index) / static_cast<double>(width);
        const Column* before = !sameColumns                    ? earlier(right - columnTime / 2)
                               : index - 1 < m_previous.size() ? &m_previous[index - 1]
                                                               : nullptr;
        // The edge lies near where it lay last time, moved as the last edge moved,
        // else a column's worth on.
        const std::size_t guess = before != nullptr
                                      ? static_cast<std::size_t>(std::max<std::ptrdiff_t>(
                                            static_cast<std::ptrdiff_t>(before->End) + moved, 0))
                                      : first + perColumn;
        std::size_t last = end;
        if (index == width)
            last = end;
        else if (sameColumns && before != nullptr && before->End < m_end && before->End >= first &&
                 before->End <= end)
            last = before->End;
        else
            last = points.LowerBoundNear(right, first, end, guess);
        if (before != nullptr)
            moved = static_cast<std::ptrdiff_t>(last) - static_cast<std::ptrdiff_t>(before->End);
        if (before != nullptr && before->First == first && before->End == last)
            m_columns.push_back(*before); // the same points as last time
        else if (last > first)
            m_columns.push_back(column(points, first, last, before));
        else
            m_columns.push_back(Column{first, first, 0, 0, {}, {}}); // kept in its place
        if (parts == 1 && last > first)
            add(points, m_columns.back());
        else if (parts == 2 && index % 2 == 0)
            add(points, m_columns[index - 2], m_columns[index - 1]);
        first = last;
    }
    // Points ending before the last column leave a half without its pair.
    if (parts == 2 && m_columns.size() % 2 == 1)
        add(points, m_columns.back(), Column{end, end, 0, 0, {}, {}});
    if (end < range.Last)
        m_points.push_back(points[end]);
    m_store = points.Identity();
    m_t0 = layout.Start;
    m_columnTime = columnTime;
    m_columnsPerTime = 1.0 / columnTime;
    m_end = end;
    return m_points;
}

const PointDecimator::Column* PointDecimator::earlier(double t) const {
    if (m_previous.empty() || !(m_columnTime > 0))
        return nullptr;
    // Asked for the middle of a column, so a multiplication's rounding is no risk.
    const double at = std::floor((t - m_t0) * m_columnsPerTime);
    if (!(at >= 0 && at < static_cast<double>(m_previous.size())))
        return nullptr;
    return &m_previous[static_cast<std::size_t>(at)];
}

// The column's extremes: from the earlier column of about the same stretch where
// the points it no longer holds do not include its extremes, with those of the
// points it gained; else from the summaries.
PointDecimator::Column PointDecimator::column(const PointStore& points, std::size_t first,
                                              std::size_t end, const Column* before) const {
    Column found{first, end, 0, 0, {}, {}};
    // A few points are read faster than anything kept can be checked.
    if (end - first <= kReadDirectly) {
        found.MinAt = found.MaxAt = first;
        found.Min = found.Max = points[first];
        for (std::size_t i = first + 1; i < end; ++i) {
            const ChartPoint& point = points[i];
            if (PointSummaries::Lower(point.Y, found.Min.Y)) {
                found.MinAt = i;
                found.Min = point;
            }
            if (PointSummaries::Higher(point.Y, found.Max.Y)) {
                found.MaxAt = i;
                found.Max = point;
            }
        }
        return found;
    }
    const bool reusable = before != nullptr && before->First < before->End && before->First < end &&
                          first < before->End && before->MinAt >= first && before->MaxAt >= first &&
                          before->MinAt < end && before->MaxAt < end;
    if (!reusable) {
        const PointSummaries::Extremes extremes = points.Extremes(first, end);
        found.MinAt = extremes.Min;
        found.MaxAt = extremes.Max;
        found.Min = points[extremes.Min];
        found.Max = points[extremes.Max];
        return found;
    }
    found.MinAt = before->MinAt;
    found.MaxAt = before->MaxAt;
    found.Min = before->Min;
    found.Max = before->Max;
    // Points gained in front win ties (the first of equal ones counts), those
    // gained behind only beat what is there.
    const auto gain = [&](std::size_t from, std::size_t to, bool inFront) {
        if (from >= to)
            return;
        const PointSummaries::Extremes extremes = points.Extremes(from, to);
        const ChartPoint& low = points[extremes.Min];
        const ChartPoint& high = points[extremes.Max];
        const auto same = [](double a, double b) {
            return a == b || (std::isnan(a) && std::isnan(b));
        };
        if (PointSummaries::Lower(low.Y, found.Min.Y) || (inFront && same(low.Y, found.Min.Y))) {
            found.MinAt = extremes.Min;
            found.Min = low;
        }
        if (PointSummaries::Higher(high.Y, found.Max.Y) || (inFront && same(high.Y, found.Max.Y))) {
            found.MaxAt = extremes.Max;
            found.Max = high;
        }
    };
    gain(first, before->First, true);
    gain(before->End, end, false);
    return found;
}

// A column's indices lie in order: its first point, its extremes, its last point;
// a pair's left column lies before its right one. So the points go out in time
// order without sorting, each once.
void PointDecimator::put(std::size_t at, const ChartPoint& point) {
    if (at == m_lastAt)
        return;
    m_points.push_back(point);
    m_lastAt = at;
}

void PointDecimator::putExtremes(const Column& column) {
    if (column.MinAt <= column.MaxAt) {
        put(column.MinAt, column.Min);
        put(column.MaxAt, column.Max);
    } else {
        put(column.MaxAt, column.Max);
        put(column.MinAt, column.Min);
    }
}

void PointDecimator::putAt(const PointStore& points, std::size_t at, const Column& column) {
    if (at == column.MinAt)
        put(at, column.Min);
    else if (at == column.MaxAt)
        put(at, column.Max);
    else if (at != m_lastAt)
        put(at, points[at]);
}

void PointDecimator::add(const PointStore& points, const Column& left, const Column& right) {
    const bool hasLeft = left.First < left.End;
    const bool hasRight = right.First < right.End;
    if (!hasLeft || !hasRight) {
        if (hasLeft || hasRight)
            add(points, hasLeft ? left : right);
        return;
    }
    putAt(points, left.First, left);
    putExtremes(left);
    putExtremes(right);
    putAt(points, right.End - 1, right);
}

void PointDecimator::add(const PointStore& points, const Column& column) {
    putAt(points, column.First, column);
    putExtremes(column);
    putAt(points, column.End - 1, column);
}

} // namespace gaugix
