/*
 * Supplies the defaults for a setting, which write, read and copy nothing, and the key matching
 * and value cutting that derived entries share.
 */
#include "fl_entry.h"

namespace gaugix {

std::string TFLEintrag::FormatValue(const FileObject& object) const {
    TextSink text;
    AppendValue(object, text);
    return std::string(text.View());
}

void TFLEintrag::AppendValue(const FileObject&, TextSink&) const {}

void TFLEintrag::ParseLine(std::string_view, FileObject&) const {}

void TFLEintrag::ValueCopy(const FileObject&, FileObject&) const {}

bool TFLEintrag::Matches(std::string_view line) const {
    if (!line.starts_with(Key))
        return false;
    // With Key "size", the line "size 12" matches but "sizes 12" does not.
    return line.size() == Key.size() || line[Key.size()] == ' ';
}

std::string_view TFLEintrag::ValueOf(std::string_view line) const {
    // The key alone and the key with just its separator both give an empty value.
    if (line.size() <= Key.size() + 1)
        return {};
    return std::string_view(line.data() + Key.size() + 1, line.size() - Key.size() - 1);
}

} // namespace gaugix
