// Draws a thinned curve (each pixel column's first, lowest, highest and last points)
// into 32-bit pixels. Its line would run up and down each column several times; what
// shows is one run per pixel column from the highest to the lowest pixel the line
// passes there, so each pixel is written once whatever the window holds, and the
// curve keeps every column's outline. Each point gets its 2 x 2 dot on top.
#pragma once

#include "chart/point_store.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gaugix {

class ThinnedCurveRaster {
public:
    // Where the plot lies in the pixels: its left and top edge (pixel x covers
    // x..x+1) and size, and the times and values at its edges.
    struct Mapping {
        double Left = 0.0;
        double Top = 0.0;
        double Width = 1.0;
        double Height = 1.0;
        double XMin = 0.0;
        double XMax = 1.0;
        double YMin = 0.0;
        double YMax = 1.0;
    };
    // Rows of `width` pixels, `stride` pixels apart. Pixels outside the buffer stay
    // untouched; segments with an end that is no number are left out, as are dots
    // of such points. After the first call at a width nothing is allocated.
    struct Pixels {
        uint32_t* Bits = nullptr;
        int Width = 0;
        int Height = 0;
        int Stride = 0;
    };
    void Draw(const std::vector<ChartPoint>& points, const Mapping& mapping, uint32_t color,
              const Pixels& pixels);

    struct Curve {
        const std::vector<ChartPoint>* Points = nullptr;
        uint32_t Color = 0;
    };
    // The same for several curves, in order, each over the ones before. A pixel that
    // a later curve's run covers is left to that curve, so curves lying on one
    // another (a long window's bands) cost about as much as one.
    void Draw(std::span<const Curve> curves, const Mapping& mapping, const Pixels& pixels);

private:
    // A curve's points in pixels; per pixel column, the rows its line passes, and
    // the rows that the runs of the curves drawn after it cover (one stretch: where
    // those runs meet, their union, else the longest).
    struct Runs {
        std::vector<double> X; // the curve's points in pixels
        std::vector<double> Y;
        std::vector<int> Top; // the highest pixel reached (smallest row)
        std::vector<int> Bottom;
        std::vector<int> CoverTop;
        std::vector<int> CoverBottom;
    };
    // Whether a point lies in the buffer (false for one that is no number).
    bool inside(double x, double y) const {
        return x >= 0.0 && x <= m_right && y >= 0.0 && y <= m_bottomEdge;
    }
    void findRuns(const std::vector<ChartPoint>& points, const Mapping& mapping, Runs& runs);
    void addSegment(double ax, double ay, double bx, double by);
    void extend(int x, double y0, double y1);
    void fill(const Runs& runs, uint32_t color, const Pixels& pixels) const;
    void drawDots(const Runs& runs, uint32_t color, const Pixels& pixels) const;

    int m_width = 0;
    int m_height = 0;
    double m_right = 0.0; // the last x and y still inside the buffer
    double m_bottomEdge = 0.0;
    std::vector<Runs> m_runs; // one per curve
    int* m_top = nullptr;     // the runs being found
    int* m_bottom = nullptr;
};

} // namespace gaugix
