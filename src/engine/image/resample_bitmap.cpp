#include "resample_bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gaugix {

namespace {

// A covered length this close to a pixel boundary counts as reaching it, so
// sums of inexact fractions neither lose nor add a sliver of a pixel.
constexpr double kEpsilon = 0.000001;

// Resamples `count` lines of `sourceLength` pixels into lines of `destLength`.
// read(line, i) and write(line, i, value) address the pixels of one line.
template <class Read, class Write>
void resampleLines(int count, int sourceLength, int destLength, Read read, Write write) {
    const double scale = static_cast<double>(sourceLength) / destLength;
    for (int line = 0; line < count; ++line) {
        for (int d = 0; d < destLength; ++d) {
            const double start = d * scale;
            const double end = d == destLength - 1 ? sourceLength : (d + 1) * scale;
            std::array<double, 4> sum{};
            double covered = 0.0;
            auto first = static_cast<int>(std::floor(start + kEpsilon));
            for (int s = std::max(first, 0); s < sourceLength && s < end - kEpsilon; ++s) {
                const double weight =
                    std::min(end, s + 1.0) - std::max(start, static_cast<double>(s));
                if (weight <= kEpsilon)
                    continue;
                const uint32_t pixel = read(line, s);
                for (int c = 0; c < 4; ++c)
                    sum[c] += weight * ((pixel >> (8 * c)) & 0xFF);
                covered += weight;
            }
            uint32_t result = 0;
            for (int c = 0; c < 4; ++c) {
                // lrint rounds half to even in the default rounding mode.
                const long value = covered > 0 ? std::lrint(sum[c] / covered) : 0;
                result |= static_cast<uint32_t>(std::clamp(value, 0L, 255L)) << (8 * c);
            }
            write(line, d, result);
        }
    }
}

} // namespace

void ResampleBitmap(const PixelBuffer& source, PixelBuffer& destination) {
    if (source.Width <= 0 || source.Height <= 0 || destination.Width <= 0 ||
        destination.Height <= 0)
        return;
    destination.Pixels.resize(static_cast<std::size_t>(destination.Width * destination.Height));
    PixelBuffer rows(destination.Width, source.Height);
    resampleLines(
        source.Height, source.Width, destination.Width,
        [&](int y, int x) { return source.At(x, y); },
        [&](int y, int x, uint32_t value) { rows.At(x, y) = value; });
    resampleLines(
        destination.Width, source.Height, destination.Height,
        [&](int x, int y) { return rows.At(x, y); },
        [&](int x, int y, uint32_t value) { destination.At(x, y) = value; });
}

} // namespace gaugix
