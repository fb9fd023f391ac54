// Area-averaging scaling of small pictures (button glyphs): every destination
// pixel is the mean of the source pixels it covers, weighted by the covered
// length, per colour channel.
#pragma once

#include <cstdint>
#include <vector>

namespace gaugix {

// Pixels row by row; each 32-bit pixel is four independent 8-bit channels.
struct PixelBuffer {
    PixelBuffer() = default;
    PixelBuffer(int width, int height, uint32_t fill = 0)
        : Width(width), Height(height),
          Pixels(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), fill) {}

    uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    uint32_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }

    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

// Scales source to destination's size (which the caller sets): every row into an
// intermediate picture of destination width and source height, then every column
// of that into destination. Each pass rounds to whole channel values (ties to
// even). An empty source or destination leaves destination unchanged.
void ResampleBitmap(const PixelBuffer& source, PixelBuffer& destination);

} // namespace gaugix
