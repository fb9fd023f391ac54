#include "gauge_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gaugix {

namespace {
constexpr double kGaugePixelLimit = 1e6;

void fill(GaugeCanvas& canvas, const GaugeBar& bar, GaugeStroke stroke) {
    // A control too low for a stroke's insets shows no stroke at all.
    if (bar.Width > 0 && bar.Bottom > bar.Top)
        canvas.FillBar(bar, stroke);
}
} // namespace

int RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    value = std::clamp(value, -kGaugePixelLimit, kGaugePixelLimit);
    // Not std::lround, which rounds ties away from zero.
    const double down = std::floor(value);
    const double rest = value - down;
    double rounded = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0))
        rounded = down + 1.0;
    return static_cast<int>(rounded);
}

int PenWidth(double width) {
    return std::max(RoundHalfEven(width), 1);
}

GaugeSpan GaugeSpanOf(int width) {
    GaugeSpan span;
    span.Left = width / 8;
    span.Right = static_cast<int>((7LL * width) / 8);
    span.Length = span.Right - span.Left;
    return span;
}

GaugeBar BarAround(int x, int width, int top, int bottom) {
    return GaugeBar{x - width / 2, width, top, bottom};
}

// (value - min) / (max - min) in doubles, pinned to 0..1 where "not at least 0"
// includes NaN. With equal range ends the division gives +Inf above the end
// (right end), -Inf below it and NaN on it (both left end): never a failure.
int NeedleColumn(const GaugeScale& scale, int width) {
    const GaugeSpan span = GaugeSpanOf(width);
    double fraction = (scale.Value - scale.MinScale) / (scale.MaxScale - scale.MinScale);
    if (!(fraction >= 0.0))
        fraction = 0.0;
    else if (fraction > 1.0)
        fraction = 1.0;
    return span.Left + RoundHalfEven(span.Length * fraction);
}

void PaintGauge(GaugeScale& scale, int width, int height, GaugeCanvas& canvas) {
    if (std::isnan(scale.Value))
        scale.Value = scale.MinScale;
    const GaugeSpan span = GaugeSpanOf(width);

    const int mainWidth = PenWidth(scale.Thickness);
    const int needleWidth = std::max(RoundHalfEven(scale.Thickness) + 2, 1);
    fill(canvas, BarAround(NeedleColumn(scale, width), needleWidth, 0, height),
         GaugeStroke::Needle);

    const int subWidth = PenWidth(scale.SubThickness);
    const int mainBottom = height - kMainTickInset;
    const int subBottom = height - kSubTickInset;
    const long long length = span.Length;
    for (long long i = 0; i < scale.Spacing; ++i) {
        const int x = static_cast<int>(i * length / scale.Spacing) + span.Left;
        fill(canvas, BarAround(x, mainWidth, kMainTickInset, mainBottom), GaugeStroke::MainTick);
        // Two divisions in turn, not one by the product: that is where the
        // sub-ticks have always stood.
        int previous = INT_MIN;
        for (long long j = 1; j < scale.Subspacing; ++j) {
            const int sub = static_cast<int>(j * length / scale.Spacing / scale.Subspacing) + x;
            if (sub == previous)
                continue; // the same bar again would change no pixel
            previous = sub;
            fill(canvas, BarAround(sub, subWidth, kSubTickInset, subBottom), GaugeStroke::SubTick);
        }
    }
    fill(canvas, BarAround(span.Right, mainWidth, kMainTickInset, mainBottom),
         GaugeStroke::MainTick);
}

} // namespace gaugix
