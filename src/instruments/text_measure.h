// Text measurement for laying out instrument labels, independent of any shown
// widget.
#pragma once

#include <QFont>
#include <QString>

namespace gaugix {

// Pixel width of text drawn in font; 0 for an empty text.
int TextWidthOf(const QString& text, const QFont& font);
// Pixel height of the text "Qg" in font.
int TextHeightOf(const QFont& font);

} // namespace gaugix
