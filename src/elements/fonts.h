// The engine's font record at the widget edge. QFont has no colour, so the colour
// travels beside it.
#pragma once

#include "project/font_record.h"

#include <QFont>

namespace gaugix {

// Larger sizes, as a file may hold them, are shown and kept as this many points.
constexpr int32_t kMaxFontSize = 1000;

QFont ToQFont(const FontRecord& record);
// color: the colour shown with the font ($00BBGGRR).
FontRecord FromQFont(const QFont& font, uint32_t color);

} // namespace gaugix
