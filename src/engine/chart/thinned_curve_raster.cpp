#include "thinned_curve_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace gaugix {

namespace {
constexpr int kDotSize = 2;
// Lines lie where Qt draws them without antialiasing: a steep line's pixel in each
// row is the column the line is in (x truncated), its rows those whose centre it
// passes. So a line from every point and a thinned one fill the same columns.
constexpr double kLineShiftX = 0.0;
constexpr double kLineShiftY = 0.5;

// Cuts the segment to the box [0, width) x [0, height); false when nothing is left.
bool clip(double& ax, double& ay, double& bx, double& by, double width, double height) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = bx - ax;
    const double dy = by - ay;
    // Each edge as p * t <= q.
    const double edges[4][2] = {{-dx, ax}, {dx, width - ax}, {-dy, ay}, {dy, height - ay}};
    for (const auto& [p, q] : edges) {
        if (p == 0.0) {
            if (q < 0.0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double x0 = ax + t0 * dx;
    const double y0 = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = x0;
    ay = y0;
    return true;
}
} // namespace

void ThinnedCurveRaster::Draw(const std::vector<ChartPoint>& points, const Mapping& mapping,
                              uint32_t color, const Pixels& pixels) {
    const Curve curve{&points, color};
    Draw(std::span<const Curve>(&curve, 1), mapping, pixels);
}

void ThinnedCurveRaster::Draw(std::span<const Curve> curves, const Mapping& mapping,
                              const Pixels& pixels) {
    m_width = pixels.Width;
    m_height = pixels.Height;
    if (m_width <= 0 || m_height <= 0 || !(mapping.XMax > mapping.XMin) ||
        !(mapping.YMax > mapping.YMin))
        return;
    // Just inside the far edges, so their floor is still a pixel of the buffer.
    m_right = std::nextafter(static_cast<double>(m_width), 0.0);
    m_bottomEdge = std::nextafter(static_cast<double>(m_height), 0.0);
    if (m_runs.size() < curves.size())
        m_runs.resize(curves.size());
    for (std::size_t k = 0; k < curves.size(); ++k)
        findRuns(*curves[k].Points, mapping, m_runs[k]);

    // What the later curves cover, from the last curve back.
    const auto width = static_cast<std::size_t>(m_width);
    for (std::size_t k = curves.size(); k-- > 0;) {
        Runs& runs = m_runs[k];
        runs.CoverTop.assign(width, INT_MAX);
        runs.CoverBottom.assign(width, INT_MIN);
        if (k + 1 == curves.size())
            continue;
        const Runs& later = m_runs[k + 1];
        for (std::size_t x = 0; x < width; ++x) {
            int top = later.CoverTop[x];
            int bottom = later.CoverBottom[x];
            const int runTop = later.Top[x];
            const int runBottom = later.Bottom[x];
            if (runTop > runBottom) {
                // the later curve does not pass here
            } else if (top > bottom || (runTop <= bottom + 1 && top <= runBottom + 1)) {
                top = std::min(top, runTop);
                bottom = std::max(bottom, runBottom);
            } else if (runBottom - runTop > bottom - top) {
                top = runTop;
                bottom = runBottom;
            }
            runs.CoverTop[x] = top;
            runs.CoverBottom[x] = bottom;
        }
    }

    for (std::size_t k = 0; k < curves.size(); ++k) {
        fill(m_runs[k], curves[k].Color, pixels);
        drawDots(m_runs[k], curves[k].Color, pixels);
    }
}

// Each point mapped to pixels once, for its segments and its dot.
void ThinnedCurveRaster::findRuns(const std::vector<ChartPoint>& points, const Mapping& mapping,
                                  Runs& runs) {
    const double scaleX = mapping.Width / (mapping.XMax - mapping.XMin);
    const double scaleY = mapping.Height / (mapping.YMax - mapping.YMin);
    runs.X.resize(points.size());
    runs.Y.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        runs.X[i] = mapping.Left + (points[i].X - mapping.XMin) * scaleX;
        runs.Y[i] = mapping.Top + mapping.Height - (points[i].Y - mapping.YMin) * scaleY;
    }
    runs.Top.assign(static_cast<std::size_t>(m_width), INT_MAX);
    runs.Bottom.assign(static_cast<std::size_t>(m_width), INT_MIN);
    m_top = runs.Top.data();
    m_bottom = runs.Bottom.data();
    const auto segment = [&](std::size_t a, std::size_t b) {
        addSegment(runs.X[a] + kLineShiftX, runs.Y[a] + kLineShiftY, runs.X[b] + kLineShiftX,
                   runs.Y[b] + kLineShiftY);
    };
    for (std::size_t i = 1; i < points.size(); ++i)
        segment(i - 1, i);
    if (points.size() == 1)
        segment(0, 0);
}

// Each column's run, but for the rows a later curve covers.
void ThinnedCurveRaster::fill(const Runs& runs, uint32_t color, const Pixels& pixels) const {
    const auto stride = static_cast<std::ptrdiff_t>(pixels.Stride);
    const auto rows = [&](int x, int top, int bottom) {
        if (top > bottom)
            return;
        uint32_t* pixel = pixels.Bits + static_cast<std::ptrdiff_t>(top) * stride + x;
        for (int count = bottom - top + 1; count > 0; --count, pixel += stride)
            *pixel = color;
    };
    for (int x = 0; x < m_width; ++x) {
        const auto at = static_cast<std::size_t>(x);
        const int top = runs.Top[at];
        const int bottom = runs.Bottom[at];
        const int coverTop = runs.CoverTop[at];
        const int coverBottom = runs.CoverBottom[at];
        if (coverTop > coverBottom) {
            rows(x, top, bottom); // none when the line does not pass here
            continue;
        }
        rows(x, top, std::min(bottom, coverTop - 1));
        rows(x, std::max(top, coverBottom + 1), bottom);
    }
}

void ThinnedCurveRaster::drawDots(const Runs& runs, uint32_t color, const Pixels& pixels) const {
    const auto stride = static_cast<std::ptrdiff_t>(pixels.Stride);
    for (std::size_t i = 0; i < runs.X.size(); ++i) {
        // The dot's first column and row; beyond the buffer (or no number) none.
        const double left = runs.X[i] - kDotSize / 2.0 + 0.5;
        const double top = runs.Y[i] - kDotSize / 2.0 + 0.5;
        if (!(left > -kDotSize && left < m_width && top > -kDotSize && top < m_height))
            continue;
        // Above -kDotSize, so truncating the shifted value floors.
        const int x0 = static_cast<int>(left + kDotSize) - kDotSize;
        const int y0 = static_cast<int>(top + kDotSize) - kDotSize;
        if (x0 >= 0 && y0 >= 0 && x0 + kDotSize <= m_width && y0 + kDotSize <= m_height) {
            uint32_t* row = pixels.Bits + static_cast<std::ptrdiff_t>(y0) * stride + x0;
            row[0] = row[1] = row[stride] = row[stride + 1] = color; // most dots lie inside
            continue;
        }
        for (int y = std::max(y0, 0); y < std::min(y0 + kDotSize, m_height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + kDotSize, m_width); ++x)
                pixels.Bits[static_cast<std::ptrdiff_t>(y) * stride + x] = color;
    }
}

// Every pixel column the segment crosses gets the rows it passes there.
void ThinnedCurveRaster::addSegment(double ax, double ay, double bx, double by) {
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    // Most segments lie inside: only the others are cut.
    if (!(inside(ax, ay) && inside(bx, by)) && !clip(ax, ay, bx, by, m_right, m_bottomEdge))
        return;
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    // Clipped, nothing lies left of or above the buffer, so truncating is flooring.
    const int x0 = static_cast<int>(ax);
    const int x1 = static_cast<int>(bx);
    if (x0 == x1) {
        extend(x0, ay, by);
        return;
    }
    const double slope = (by - ay) / (bx - ax);
    for (int x = x0; x <= x1; ++x) {
        const double left = std::max(ax, static_cast<double>(x));
        const double right = std::min(bx, static_cast<double>(x + 1));
        extend(x, ay + (left - ax) * slope, ay + (right - ax) * slope);
    }
}

void ThinnedCurveRaster::extend(int x, double y0, double y1) {
    if (x < 0 || x >= m_width)
        return;
    // Between two clipped ends, up to rounding: truncated, then kept inside.
    const int low = std::clamp(static_cast<int>(std::min(y0, y1)), 0, m_height - 1);
    const int high = std::clamp(static_cast<int>(std::max(y0, y1)), 0, m_height - 1);
    auto& top = m_top[static_cast<std::size_t>(x)];
    auto& bottom = m_bottom[static_cast<std::size_t>(x)];
    top = std::min(top, low);
    bottom = std::max(bottom, high);
}

} // namespace gaugix
