// The engine's font record at the widget edge. QFont has no colour, so the colour
// travels beside it.
#pragma once

#include "project/font_record.h"

#include <QFont>

namespace gaugix {

QFont ToQFont(const FontRecord& record);
// color: the colour shown with the font ($00BBGGRR).
FontRecord FromQFont(const QFont& font, uint32_t color);

} // namespace gaugix
