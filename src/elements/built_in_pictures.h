// The program's built-in pictures and their scaling into button glyphs.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdint>

namespace gaugix {

// The colour the built-in pictures are drawn on; a glyph shows it transparent.
constexpr uint32_t kPictureBackground = 0xDDDDDD;

// A built-in picture by name ("ausgang4", "eingang"); a null image for an unknown name.
QImage BuiltInPicture(const QString& name);

// The picture scaled by area averaging to size x size, with the colour
// kPictureBackground made transparent.
QImage ScaledGlyphImage(const QImage& picture, int size);
QPixmap ScaledGlyph(const QImage& picture, int size);

} // namespace gaugix
