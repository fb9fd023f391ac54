#include "picture_rules.h"

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
// Far beyond any size a widget takes, far within int.
constexpr double kPicturePixelLimit = 1e9;

int clampToPixels(long long value) {
    const auto limit = static_cast<long long>(kPicturePixelLimit);
    return static_cast<int>(std::clamp(value, -limit, limit));
}
} // namespace

int RoundToPixels(double value) {
    if (std::isnan(value))
        return 0;
    if (value > kPicturePixelLimit)
        value = kPicturePixelLimit;
    else if (value < -kPicturePixelLimit)
        value = -kPicturePixelLimit;
    return static_cast<int>(std::nearbyint(value));
}

int SelectPicture(double value, int picQty) {
    // The small offset makes 1 select picture 1, not 2; what lies between two
    // whole numbers rounds up.
    const double shifted = value - 0.000001;
    for (int index = 0; index < picQty; ++index)
        if (shifted < index)
            return index;
    // NaN fails every comparison above, but selects nothing rather than the last.
    return std::isnan(value) ? 0 : picQty;
}

PixelSize FitImageSize(PixelSize picture, PixelSize panel) {
    if (picture.Width <= 0 || picture.Height <= 0)
        return panel;
    const double ratio = static_cast<double>(picture.Width) / picture.Height;
    const double panelRatio =
        panel.Height > 0 ? static_cast<double>(panel.Width) / panel.Height : HUGE_VAL;
    if (ratio > panelRatio)
        return {RoundToPixels(panel.Height * ratio), panel.Height};
    return {panel.Width, RoundToPixels(panel.Width / ratio)};
}

SizeAdaptation AdaptInstrumentSize(PictureViewMode mode, PixelSize picture, PixelSize instrument,
                                   int frameWidth) {
    SizeAdaptation result;
    if (picture.Width <= 0 || picture.Height <= 0)
        return result;
    const double ratio = static_cast<double>(picture.Width) / picture.Height;
    // In 64 bits: a frame width typed into the panel may be anything up to 2^31.
    const long long frames = 2LL * frameWidth;
    switch (mode) {
    case PictureViewMode::FixWidth: {
        const int height = clampToPixels(
            frames + RoundToPixels(static_cast<double>(instrument.Width - frames) / ratio));
        if (height != instrument.Height)
            result.Height = height;
        break;
    }
    case PictureViewMode::FixHeight: {
        const int width = clampToPixels(
            frames + RoundToPixels(ratio * static_cast<double>(instrument.Height - frames)));
        if (width != instrument.Width)
            result.Width = width;
        break;
    }
    case PictureViewMode::Orig:
        if (picture.Width != instrument.Width - frames ||
            picture.Height != instrument.Height - frames) {
            result.Width = clampToPixels(picture.Width + frames);
            result.Height = clampToPixels(picture.Height + frames);
        }
        break;
    case PictureViewMode::Fit:
    case PictureViewMode::Stretch:
        break;
    }
    return result;
}

} // namespace gaugix
