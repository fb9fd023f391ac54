// Draws a thinned curve (each pixel column's first, lowest, highest and last point)
// into 32-bit pixels. Its line would run up and down each column three times; what
// shows is one run per pixel column from the highest to the lowest pixel the line
// passes there, so each pixel is written once whatever the window holds, and the
// curve keeps every column's outline. Each point gets its 2 x 2 dot on top.
#pragma once

#include "chart/point_store.h"

#include <cstdint>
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

private:
    void addSegment(double ax, double ay, double bx, double by);
    void extend(int x, double y0, double y1);

    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_top; // per pixel column, the highest pixel reached (smallest row)
    std::vector<int> m_bottom;
};

} // namespace gaugix
