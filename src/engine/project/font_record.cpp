/*
 * Holds the one default font in a function-local static; references handed out earlier see a later
 * replacement.
 */
#include "font_record.h"

namespace gaugix {

namespace {
FontRecord& defaultFontStorage() {
    static FontRecord font{"Sans Serif", 9, 0x00000000, 0};
    return font;
}
} // namespace

const FontRecord& DefaultFont() {
    return defaultFontStorage();
}

void SetDefaultFont(const FontRecord& font) {
    defaultFontStorage() = font;
}

} // namespace gaugix
