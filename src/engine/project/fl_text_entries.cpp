#include "fl_text_entries.h"

#include "fl_append.h"

namespace gaugix {

namespace {
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}
} // namespace

// String

void TFLEString::AppendValue(const FileObject& object, TextSink& out) const {
    if (!Get)
        return;
    CurrentIndex = Index;
    const std::string text = Get(object, Index);
    // A quote inside would end the text early on reading; a line break would start
    // a new line, possibly one that looks like a section of its own.
    if (CannotBeQuoted(text))
        return;
    std::string_view kept = text;
    while (!kept.empty() && static_cast<unsigned char>(kept.back()) <= 32)
        kept.remove_suffix(1);
    out.Append('"');
    out.Append(kept);
    out.Append('"');
}

void TFLEString::ParseLine(std::string_view line, FileObject& object) const {
    std::string_view value = ValueOf(line);
    if (!Set || value.empty() || value.front() != '"' || value.back() != '"')
        return;
    // A lone quote is both the first and the last character: the empty text.
    std::string text = value.size() >= 2 ? std::string(value.substr(1, value.size() - 2)) : "";
    CurrentIndex = Index;
    Set(object, Index, text);
}

void TFLEString::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (!Get || !Set)
        return;
    CurrentIndex = Index;
    std::string text = Get(source, Index);
    CurrentIndex = Index;
    Set(destination, Index, text);
}

// Enumeration

void TFLEEnum::AppendValue(const FileObject& object, TextSink& out) const {
    if (!Get)
        return;
    int index = Get(object);
    if (index >= 0 && static_cast<std::size_t>(index) < Items.size())
        out.Append(Items[static_cast<std::size_t>(index)]);
}

void TFLEEnum::ParseLine(std::string_view line, FileObject& object) const {
    if (!Set)
        return;
    std::string_view value = ValueOf(line);
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (equalIgnoringCase(Items[i], value)) {
            Set(object, static_cast<int>(i));
            return;
        }
    }
}

void TFLEEnum::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (Get && Set)
        Set(destination, Get(source));
}

} // namespace gaugix
