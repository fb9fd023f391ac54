#include "xy/xy_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gaugix {

namespace {
constexpr uint32_t kUncovered = 0;
// Sample numbers a grid can tell apart before it is drawn anew from a later base.
constexpr std::size_t kMaxMarks = 0xFFFFFFF0u;
constexpr double kFarPixels = 1e9;

// Liang-Barsky: cuts the segment to the box; false when nothing of it is inside.
bool clipToBox(double& x0, double& y0, double& x1, double& y1, double right, double bottom) {
    constexpr double kLeft = -0.5;
    constexpr double kTop = -0.5;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double enter = 0.0;
    double leave = 1.0;
    auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > leave)
                return false;
            enter = std::max(enter, r);
        } else {
            if (r < enter)
                return false;
            leave = std::min(leave, r);
        }
        return true;
    };
    if (!edge(-dx, x0 - kLeft) || !edge(dx, right - x0) || !edge(-dy, y0 - kTop) ||
        !edge(dy, bottom - y0))
        return false;
    x1 = x0 + leave * dx;
    y1 = y0 + leave * dy;
    x0 += enter * dx;
    y0 += enter * dy;
    return true;
}

int pixelOf(double coordinate, int size) {
    return std::clamp(static_cast<int>(std::lround(coordinate)), 0, size - 1);
}

uint32_t premultiplied(uint32_t bgr, int alpha) {
    const uint32_t r = (bgr & 0xFF) * static_cast<uint32_t>(alpha) / 255;
    const uint32_t g = ((bgr >> 8) & 0xFF) * static_cast<uint32_t>(alpha) / 255;
    const uint32_t b = ((bgr >> 16) & 0xFF) * static_cast<uint32_t>(alpha) / 255;
    return (static_cast<uint32_t>(alpha) << 24) | (r << 16) | (g << 8) | b;
}

// `over` (premultiplied) laid over `under`.
uint32_t blend(uint32_t over, uint32_t under) {
    const uint32_t keep = 255 - (over >> 24);
    if (keep == 0)
        return over;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = ((under >> shift) & 0xFF) * keep / 255 + ((over >> shift) & 0xFF);
        out |= std::min<uint32_t>(channel, 255) << shift;
    }
    return out;
}
} // namespace

void XYRaster::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    for (std::vector<uint32_t>& grid : m_grids) {
        grid.clear();
        grid.shrink_to_fit();
    }
    scale();
}

void XYRaster::SetRange(const ChartRange& range) {
    if (range == m_range)
        return;
    m_range = range;
    scale();
}

void XYRaster::scale() {
    const double xSpan = m_range.XMax - m_range.XMin;
    const double ySpan = m_range.YMax - m_range.YMin;
    m_xScale = xSpan > 0 ? std::max(m_width - 1, 0) / xSpan : 0;
    m_yScale = ySpan > 0 ? std::max(m_height - 1, 0) / ySpan : 0;
    if (!std::isfinite(m_xScale) || !std::isfinite(m_yScale))
        m_xScale = m_yScale = 0;
    m_valid = false;
}

void XYRaster::SetDrawing(XYDrawing drawing) {
    if (drawing == m_drawing)
        return;
    m_drawing = drawing;
    m_valid = false;
}

void XYRaster::SetCurves(const Curves& curves) {
    for (int curve = 0; curve < XYTrail::kMaxCurves; ++curve)
        if (curves[curve].Shown != m_curves[curve].Shown)
            m_valid = false;
    m_curves = curves; // a colour alone changes only the composition
}

void XYRaster::clearGrids() {
    const std::size_t pixels = static_cast<std::size_t>(m_width) * m_height;
    for (int curve = 0; curve < XYTrail::kMaxCurves; ++curve) {
        std::vector<uint32_t>& grid = m_grids[curve];
        if (!m_curves[curve].Shown) {
            grid.clear();
            continue;
        }
        grid.assign(pixels, kUncovered);
    }
}

void XYRaster::Update(const XYTrail& trail) {
    const std::size_t first = trail.First();
    const std::size_t size = trail.Size();
    if (size == first) {
        // Nothing to draw: no memory held either, so a project of many charts
        // costs nothing until values come (and again after a reset).
        for (std::vector<uint32_t>& grid : m_grids) {
            grid.clear();
            grid.shrink_to_fit();
        }
        m_valid = false;
        m_next = size;
        return;
    }
    bool joined = true;
    // A longer trail takes back samples that were not drawn.
    if (trail.Length() > m_length)
        m_valid = false;
    m_length = trail.Length();
    if (!m_valid || m_next < first || m_next > size || size - m_base >= kMaxMarks) {
        clearGrids();
        m_valid = true;
        m_next = first;
        m_base = first;
        joined = false; // the line into the trail's first point lies outside it
    }
    if (m_width == 0 || m_height == 0 || m_xScale == 0 || m_yScale == 0) {
        m_next = size;
        return;
    }
    const bool lines = m_drawing != XYDrawing::Dots;
    const bool dots = m_drawing != XYDrawing::Line;
    for (int curve = 0; curve < XYTrail::kMaxCurves; ++curve) {
        if (!m_curves[curve].Shown)
            continue;
        // Each point is mapped once; its line belongs to its older point, and
        // leaves the trail with it.
        bool joinedHere = joined && m_next > 0;
        double lastX = 0;
        double lastY = 0;
        if (joinedHere) {
            lastX = columnOf(trail.X(curve, m_next - 1));
            lastY = rowOf(trail.Y(curve, m_next - 1));
        }
        for (std::size_t i = m_next; i < size; ++i) {
            const double x = columnOf(trail.X(curve, i));
            const double y = rowOf(trail.Y(curve, i));
            if (lines && joinedHere && i - 1 >= m_base)
                drawLine(curve, markOf(i - 1), lastX, lastY, x, y);
            if (dots)
                drawDot(curve, markOf(i), x, y);
            lastX = x;
            lastY = y;
            joinedHere = true;
        }
    }
    m_next = size;
}

void XYRaster::drawLine(int curve, uint32_t mark, double x0, double y0, double x1, double y1) {
    // A value that is no number breaks the line there.
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1))
        return;
    // Far beyond the plot a point only gives its line's direction; held within a
    // billion pixels, the arithmetic of the cut never overflows.
    const double right = m_width - 0.5;
    const double bottom = m_height - 0.5;
    const bool inside = x0 >= -0.5 && x0 < right && x1 >= -0.5 && x1 < right && y0 >= -0.5 &&
                        y0 < bottom && y1 >= -0.5 && y1 < bottom;
    if (!inside) { // most lines of a trail in view need no cutting
        for (double* coordinate : {&x0, &y0, &x1, &y1})
            *coordinate = std::clamp(*coordinate, -kFarPixels, kFarPixels);
        if (!clipToBox(x0, y0, x1, y1, right, bottom))
            return;
    }
    const int cx = pixelOf(x0, m_width);
    const int cy = pixelOf(y0, m_height);
    const int ex = pixelOf(x1, m_width);
    const int ey = pixelOf(y1, m_height);
    const int dx = std::abs(ex - cx);
    const int dy = -std::abs(ey - cy);
    const int sx = cx < ex ? 1 : -1;
    const int sy = cy < ey ? 1 : -1;
    int error = dx + dy;
    // Every step moves along the longer axis, so the line ends after that many.
    int steps = std::max(dx, -dy);
    const std::ptrdiff_t rowStep = static_cast<std::ptrdiff_t>(sy) * m_width;
    uint32_t* at = m_grids[curve].data() + static_cast<std::ptrdiff_t>(cy) * m_width + cx;
    *at = mark;
    while (steps-- > 0) {
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at += sx;
        }
        if (twice <= dx) {
            error += dx;
            at += rowStep;
        }
        *at = mark;
    }
}

void XYRaster::drawDot(int curve, uint32_t mark, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const double reach = kDotRadius + 0.5;
    if (x < -reach || y < -reach || x >= m_width - 0.5 + reach || y >= m_height - 0.5 + reach)
        return;
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    uint32_t* grid = m_grids[curve].data();
    for (int row = std::max(cy - kDotRadius, 0); row <= std::min(cy + kDotRadius, m_height - 1);
         ++row)
        for (int column = std::max(cx - kDotRadius, 0);
             column <= std::min(cx + kDotRadius, m_width - 1); ++column)
            grid[static_cast<std::size_t>(row) * m_width + column] = mark;
}

void XYRaster::Compose(const XYTrail& trail, bool fade, uint32_t* pixels) const {
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    std::fill(pixels, pixels + count, 0u);
    if (!m_valid || trail.Size() == 0)
        return;
    const std::size_t first = trail.First();
    const uint32_t firstMark = first >= m_base ? markOf(first) : 1;
    const int64_t newestMark = static_cast<int64_t>(m_next - m_base);
    const int64_t length = std::max<int64_t>(trail.Length() - 1, 1);
    // The fade's share of opacity per sample of age, in 32-bit fixed point and
    // rounded up, so the oldest sample gets exactly kOldestAlpha without dividing
    // at every pixel.
    constexpr uint64_t kFadeRange = 255 - kOldestAlpha;
    const uint64_t perAge =
        ((kFadeRange << 32) + static_cast<uint64_t>(length) - 1) / static_cast<uint64_t>(length);
    for (int curve = 0; curve < XYTrail::kMaxCurves; ++curve) {
        if (!m_curves[curve].Shown || m_grids[curve].size() != count)
            continue;
        const uint32_t* grid = m_grids[curve].data();
        std::array<uint32_t, 256> byAlpha;
        for (int alpha = 0; alpha < 256; ++alpha)
            byAlpha[static_cast<std::size_t>(alpha)] = premultiplied(m_curves[curve].Color, alpha);
        for (std::size_t p = 0; p < count; ++p) {
            const uint32_t mark = grid[p];
            if (mark < firstMark)
                continue;
            int alpha = 255;
            if (fade) {
                const auto age =
                    static_cast<uint64_t>(std::clamp<int64_t>(newestMark - mark, 0, length));
                alpha = std::max(255 - static_cast<int>((age * perAge) >> 32), kOldestAlpha);
            }
            const uint32_t color = byAlpha[static_cast<std::size_t>(alpha)];
            pixels[p] = pixels[p] == 0 ? color : blend(color, pixels[p]);
        }
    }
}

} // namespace gaugix
