// The analog gauge's drawing decided without a screen: where the needle and the
// ticks of a horizontal scale go in a control of a given size. The widget fills
// the bars it is handed; tests fill a plain pixel grid.
#pragma once

#include <cstdint>

namespace gaugix {

// What the gauge shows. The analog display owns these fields and stores them.
struct GaugeScale {
    double MinScale = 0.0;
    double MaxScale = 0.0;
    double Value = 0.0;
    int32_t Spacing = 0;    // main divisions
    int32_t Subspacing = 0; // sub-divisions of each main division
    double Thickness = 0.0; // main tick width in pixels
    double SubThickness = 0.0;
};

enum class GaugeStroke { Needle, MainTick, SubTick };

// A filled band of columns [Left, Left + Width) and rows [Top, Bottom).
struct GaugeBar {
    int Left = 0;
    int Width = 0;
    int Top = 0;
    int Bottom = 0;

    bool operator==(const GaugeBar&) const = default;
};

class GaugeCanvas {
public:
    virtual ~GaugeCanvas() = default;
    // Bars arrive in drawing order; a later bar covers an earlier one.
    virtual void FillBar(const GaugeBar& bar, GaugeStroke stroke) = 0;
};

// Rows the strokes leave free at the top and bottom of the control.
constexpr int kMainTickInset = 4;
constexpr int kSubTickInset = 6;

// Nearest integer with ties to even; NaN gives 0, the rest is clamped to +-1E6.
int RoundHalfEven(double value);
// The pixel width of a pen of the given width: rounded, and at least 1 because a
// pen of width 0 (or less) still draws one pixel.
int PenWidth(double width);

// The horizontal band the scale occupies: one eighth of the width stays free on
// either side for the first and last scale number.
struct GaugeSpan {
    int Left = 0;
    int Right = 0;
    int Length = 0;
};
GaugeSpan GaugeSpanOf(int width);

// A stroke of the given width centred on column x: the extra pixel of an even
// width goes to the left.
GaugeBar BarAround(int x, int width, int top, int bottom);

// The needle's column: the value's place between MinScale and MaxScale, pinned to
// the scale ends (NaN and a range with equal ends included, see the .cpp).
int NeedleColumn(const GaugeScale& scale, int width);

// Paints a gauge of width x height onto the canvas over its background: the
// needle first, then each main tick with its sub-ticks, then the closing tick at
// the right end, so a tick on the needle stays visible. A NaN value is replaced
// by MinScale in `scale` itself.
void PaintGauge(GaugeScale& scale, int width, int height, GaugeCanvas& canvas);

} // namespace gaugix
