// The engine's font: what a project file stores of a font. Widgets convert it to
// and from their toolkit's font at the edge.
#pragma once

#include <cstdint>
#include <string>

namespace gaugix {

constexpr uint32_t kFontBold = 1;
constexpr uint32_t kFontItalic = 2;
constexpr uint32_t kFontStrikeOut = 4;
constexpr uint32_t kFontUnderline = 8;

struct FontRecord {
    std::string Name;
    int32_t Size = 0;   // points
    uint32_t Color = 0; // $00BBGGRR
    uint32_t Style = 0; // kFontBold | kFontItalic | kFontStrikeOut | kFontUnderline

    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

// The platform's default font. A font read from a file starts from it; the UI sets
// it once at start-up from the toolkit's application font.
const FontRecord& DefaultFont();
void SetDefaultFont(const FontRecord& font);

} // namespace gaugix
