// What the picture display decides without a screen: which picture a value
// selects, where the fit mode places a picture, and how the instrument's size
// follows the picture in the modes that adapt it.
#pragma once

#include <optional>

namespace gaugix {

enum class PictureViewMode : int {
    Fit = 0,       // scaled to cover the panel's width or height, the rest cut off
    Stretch = 1,   // stretched over the panel
    FixWidth = 2,  // the height follows the width
    FixHeight = 3, // the width follows the height
    Orig = 4,      // the instrument takes the picture's natural size
};
constexpr int kPictureViewModeCount = 5;
constexpr int kMaxPictures = 10;

struct PixelSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The picture a value selects among picQty: 0 (hidden) below 0.000001 and for NaN,
// k from k - 1 + 0.000001 to just below k + 0.000001, picQty beyond.
int SelectPicture(double value, int picQty);

// Size of the image control in fit mode: the picture's aspect ratio, as wide or as
// high as the panel so that the panel is covered.
PixelSize FitImageSize(PixelSize picture, PixelSize panel);

// The instrument size the view mode asks for, given the picture, the current size
// and the frame width; nothing when the mode leaves the size alone. Fixed width
// changes only the height, fixed height only the width.
struct SizeAdaptation {
    std::optional<int> Width;  // natural size sets this directly
    std::optional<int> Height; // set through the checked setter
};
SizeAdaptation AdaptInstrumentSize(PictureViewMode mode, PixelSize picture, PixelSize instrument,
                                   int frameWidth);

// A double as a pixel count: nearest, ties to even, kept within a range that
// converts safely to int.
int RoundToPixels(double value);

} // namespace gaugix
