// An XY chart's curves as pixels. Each curve has a grid the size of the plot that
// holds, for every pixel, the number of the newest sample whose line or dot covers
// it. A pixel shows while that number lies within the trail, and with fading its
// age gives its opacity. So a new sample costs only its own line, samples leaving
// the trail need no work at all, and a trail of a million points costs one pass
// over the plot's pixels per tick, however many points fall into each pixel. Only
// a new range, size or drawing style draws the whole trail again.
#pragma once

#include "chart/chart_zoom.h"
#include "xy/xy_trail.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gaugix {

enum class XYDrawing { Line = 0, Dots = 1, Both = 2 };

class XYRaster {
public:
    static constexpr int kDotRadius = 1; // a dot is 3 x 3 pixels
    // The oldest point of a fading trail keeps this share of its colour's opacity.
    static constexpr int kOldestAlpha = 40;

    struct Curve {
        bool Shown = false;
        uint32_t Color = 0; // $BBGGRR
    };
    using Curves = std::array<Curve, XYTrail::kMaxCurves>;

    // Each change drops the pixels; the next Update draws the whole trail.
    void SetSize(int width, int height);
    void SetRange(const ChartRange& range);
    void SetDrawing(XYDrawing drawing);
    void SetCurves(const Curves& curves);
    void Invalidate() { m_valid = false; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const ChartRange& Range() const { return m_range; }
    // Samples drawn so far (the trail's end at the last Update).
    std::size_t Drawn() const { return m_next; }

    // Draws the samples that came since the last call, or the whole trail when it
    // was dropped, the trail moved past what was drawn (a reset) or grew longer.
    // An empty trail frees the grids.
    void Update(const XYTrail& trail);
    // The curves over a transparent picture: `pixels` holds Width() x Height()
    // premultiplied ARGB values, rows top down. Later curves lie on top.
    void Compose(const XYTrail& trail, bool fade, uint32_t* pixels) const;

    // For tests: the newest sample covering a pixel of a curve, or -1.
    int64_t Newest(int curve, int x, int y) const {
        const uint32_t mark = m_grids[curve][static_cast<std::size_t>(y) * m_width + x];
        return mark == 0 ? -1 : static_cast<int64_t>(m_base + mark - 1);
    }

private:
    void scale();
    void clearGrids();
    // A grid holds sample numbers from m_base on as 1, 2, ... (0: none), in half
    // the memory of whole numbers; the plot is walked at every tick.
    uint32_t markOf(std::size_t sample) const { return static_cast<uint32_t>(sample - m_base + 1); }
    void drawLine(int curve, uint32_t mark, double x0, double y0, double x1, double y1);
    void drawDot(int curve, uint32_t mark, double x, double y);
    double columnOf(double x) const { return (x - m_range.XMin) * m_xScale; }
    double rowOf(double y) const { return (m_range.YMax - y) * m_yScale; }

    int m_width = 0;
    int m_height = 0;
    ChartRange m_range{0, 1, 0, 1};
    double m_xScale = 0;
    double m_yScale = 0;
    XYDrawing m_drawing = XYDrawing::Line;
    Curves m_curves{};
    bool m_valid = false;
    std::size_t m_next = 0;
    int32_t m_length = 0;   // the trail's length at the last Update
    std::size_t m_base = 0; // the first sample drawn since the grids were cleared
    std::array<std::vector<uint32_t>, XYTrail::kMaxCurves> m_grids;
};

} // namespace gaugix
