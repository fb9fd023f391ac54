#include "thinned_curve_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace gaugix {

namespace {
constexpr int kDotSize = 2;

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
    m_width = pixels.Width;
    m_height = pixels.Height;
    if (m_width <= 0 || m_height <= 0 || points.empty() || !(mapping.XMax > mapping.XMin) ||
        !(mapping.YMax > mapping.YMin))
        return;
    m_top.assign(static_cast<std::size_t>(m_width), INT_MAX);
    m_bottom.assign(static_cast<std::size_t>(m_width), INT_MIN);
    const double scaleX = mapping.Width / (mapping.XMax - mapping.XMin);
    const double scaleY = mapping.Height / (mapping.YMax - mapping.YMin);
    const auto toX = [&](const ChartPoint& p) {
        return mapping.Left + (p.X - mapping.XMin) * scaleX;
    };
    const auto toY = [&](const ChartPoint& p) {
        return mapping.Top + mapping.Height - (p.Y - mapping.YMin) * scaleY;
    };

    for (std::size_t i = 1; i < points.size(); ++i)
        addSegment(toX(points[i - 1]), toY(points[i - 1]), toX(points[i]), toY(points[i]));
    if (points.size() == 1)
        addSegment(toX(points[0]), toY(points[0]), toX(points[0]), toY(points[0]));

    const auto stride = static_cast<std::ptrdiff_t>(pixels.Stride);
    for (int x = 0; x < m_width; ++x) {
        const int top = m_top[static_cast<std::size_t>(x)];
        const int bottom = m_bottom[static_cast<std::size_t>(x)];
        if (top > bottom)
            continue; // the line does not pass here
        uint32_t* pixel = pixels.Bits + static_cast<std::ptrdiff_t>(top) * stride + x;
        for (int count = bottom - top + 1; count > 0; --count, pixel += stride)
            *pixel = color;
    }

    for (const ChartPoint& point : points) {
        const double px = toX(point);
        const double py = toY(point);
        if (!std::isfinite(px) || !std::isfinite(py))
            continue;
        const double left = std::floor(px - kDotSize / 2.0 + 0.5);
        const double top = std::floor(py - kDotSize / 2.0 + 0.5);
        for (int dy = 0; dy < kDotSize; ++dy)
            for (int dx = 0; dx < kDotSize; ++dx) {
                const double x = left + dx;
                const double y = top + dy;
                if (x >= 0 && x < m_width && y >= 0 && y < m_height)
                    pixels.Bits[static_cast<std::ptrdiff_t>(y) * pixels.Stride +
                                static_cast<std::ptrdiff_t>(x)] = color;
            }
    }
}

// Every pixel column the segment crosses gets the rows it passes there.
void ThinnedCurveRaster::addSegment(double ax, double ay, double bx, double by) {
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    // Just inside the far edges, so their floor is still a pixel of the buffer.
    const double width = std::nextafter(static_cast<double>(m_width), 0.0);
    const double height = std::nextafter(static_cast<double>(m_height), 0.0);
    if (!clip(ax, ay, bx, by, width, height))
        return;
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const int x0 = static_cast<int>(std::floor(ax));
    const int x1 = static_cast<int>(std::floor(bx));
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
    const int low = std::clamp(static_cast<int>(std::floor(std::min(y0, y1))), 0, m_height - 1);
    const int high = std::clamp(static_cast<int>(std::floor(std::max(y0, y1))), 0, m_height - 1);
    auto& top = m_top[static_cast<std::size_t>(x)];
    auto& bottom = m_bottom[static_cast<std::size_t>(x)];
    top = std::min(top, low);
    bottom = std::max(bottom, high);
}

} // namespace gaugix
