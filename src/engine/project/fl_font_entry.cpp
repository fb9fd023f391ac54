#include "fl_font_entry.h"

#include "fl_append.h"
#include "text/number_text.h"

namespace gaugix {

namespace {
struct StyleWord {
    const char* word;
    uint32_t bit;
};
constexpr StyleWord kStyleWords[] = {
    {"bold", kFontBold},
    {"italic", kFontItalic},
    {"strikeout", kFontStrikeOut},
    {"underline", kFontUnderline},
};

// The text after `marker` up to `stop` (or the end, when allowed); false when the
// marker is missing or, without `toEndAllowed`, no stop follows.
bool partAfter(std::string_view value, std::string_view marker, char stop, bool toEndAllowed,
               std::string_view& part) {
    std::size_t start = value.find(marker);
    if (start == std::string_view::npos)
        return false;
    std::string_view rest = value.substr(start + marker.size());
    std::size_t end = rest.find(stop);
    if (end == std::string_view::npos) {
        if (!toEndAllowed)
            return false;
        end = rest.size();
    }
    part = rest.substr(0, end);
    return true;
}
} // namespace

std::string TFLEFont::FormatFont(const FontRecord& font) {
    TextSink text;
    AppendFont(font, text);
    return std::string(text.View());
}

void TFLEFont::AppendFont(const FontRecord& font, TextSink& out) {
    // A name that could not be read back whole is left out; reading then keeps the
    // default name instead of a cut one or a broken line.
    bool nameWritable = !CannotBeQuoted(font.Name);
    out.Append("name=\"");
    if (nameWritable)
        out.Append(font.Name);
    out.Append("\" size=");
    AppendInt(out, font.Size);
    out.Append(" color=");
    AppendColor(out, font.Color);
    char separator = ' ';
    for (const StyleWord& style : kStyleWords) {
        if (font.Style & style.bit) {
            if (separator == ' ')
                out.Append(" style=");
            else
                out.Append(separator);
            out.Append(style.word);
            separator = ',';
        }
    }
}

FontRecord TFLEFont::ParseFont(std::string_view value) {
    FontRecord font = DefaultFont();
    font.Style = 0;
    std::string_view part;
    // A name without its closing quote is not read.
    if (partAfter(value, "name=\"", '"', false, part) && !part.empty())
        font.Name = std::string(part);
    int32_t size = 0;
    if (partAfter(value, "size=", ' ', false, part) && TextToInt(part, size))
        font.Size = size;
    uint32_t color = 0;
    if (partAfter(value, "color=", ' ', true, part) && TextToColor(part, color))
        font.Color = color;
    if (partAfter(value, "style=", ' ', true, part)) {
        for (const StyleWord& style : kStyleWords)
            if (part.find(style.word) != std::string_view::npos)
                font.Style |= style.bit;
    }
    return font;
}

void TFLEFont::AppendValue(const FileObject& object, TextSink& out) const {
    if (!Get)
        return;
    FontRecord font = DefaultFont();
    Get(object, font);
    AppendFont(font, out);
}

void TFLEFont::ParseLine(std::string_view line, FileObject& object) const {
    if (Set)
        Set(object, ParseFont(ValueOf(line)));
}

void TFLEFont::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (!Get || !Set)
        return;
    FontRecord font = DefaultFont();
    Get(source, font);
    Set(destination, font);
}

} // namespace gaugix
