#include "fl_number_entries.h"

#include "text/number_text.h"

namespace gaugix {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// From `start`, the run of digits 0-9; empty when there is none.
std::string_view digitsAt(std::string_view text, std::size_t start) {
    if (start >= text.size())
        return {};
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return text.substr(start, end - start);
}
} // namespace

// Integer

std::string TFLEInteger::FormatValue(const FileObject& object) const {
    return Get ? IntToText(Get(object)) : std::string();
}

void TFLEInteger::ParseLine(std::string_view line, FileObject& object) const {
    int32_t value = 0;
    if (Set && TextToInt(ValueOf(line), value))
        Set(object, value);
}

void TFLEInteger::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (Get && Set)
        Set(destination, Get(source));
}

// Real

std::string TFLEReal::FormatValue(const FileObject& object) const {
    return Get ? RealToText(Get(object)) : std::string();
}

void TFLEReal::ParseLine(std::string_view line, FileObject& object) const {
    // TextToReal takes "," and "." alike, so a file from a system with the other
    // decimal separator reads the same.
    double value = 0;
    if (Set && TextToReal(ValueOf(line), value))
        Set(object, value);
}

void TFLEReal::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (Get && Set)
        Set(destination, Get(source));
}

// Bool

std::string TFLEBool::FormatValue(const FileObject& object) const {
    if (!Get)
        return {};
    return Get(object) ? "true" : "false";
}

void TFLEBool::ParseLine(std::string_view line, FileObject& object) const {
    if (!Set)
        return;
    std::string_view value = ValueOf(line);
    if (value.starts_with("true"))
        Set(object, true);
    else if (value.starts_with("false"))
        Set(object, false);
}

void TFLEBool::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (Get && Set)
        Set(destination, Get(source));
}

// Colour

std::string TFLEColor::FormatValue(const FileObject& object) const {
    if (!Get)
        return {};
    CurrentIndex = Index;
    return ColorToText(Get(object, Index));
}

void TFLEColor::ParseLine(std::string_view line, FileObject& object) const {
    uint32_t value = 0;
    if (!Set || !TextToColor(ValueOf(line), value))
        return;
    CurrentIndex = Index;
    Set(object, Index, value);
}

void TFLEColor::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (!Get || !Set)
        return;
    CurrentIndex = Index;
    uint32_t value = Get(source, Index);
    CurrentIndex = Index;
    Set(destination, Index, value);
}

// Coordinate pair

std::string TFLEIntXY::FormatValue(const FileObject& object) const {
    if (!GetX || !GetY)
        return {};
    return "x=" + IntToText(GetX(object)) + " y=" + IntToText(GetY(object));
}

void TFLEIntXY::ParseLine(std::string_view line, FileObject& object) const {
    std::string_view value = ValueOf(line);
    if (value.empty() || value[0] != 'x')
        return;
    // The digits after "x=", one separator, then "y", "=" and the digits.
    std::string_view xDigits = digitsAt(value, 2);
    if (xDigits.empty())
        return;
    std::size_t yPosition = 2 + xDigits.size() + 1;
    if (yPosition >= value.size() || value[yPosition] != 'y')
        return;
    std::string_view yDigits = digitsAt(value, yPosition + 2);
    if (yDigits.empty())
        return;
    int32_t x = 0;
    int32_t y = 0;
    if (!TextToInt(xDigits, x) || !TextToInt(yDigits, y))
        return;
    if (SetX)
        SetX(object, x);
    if (SetY)
        SetY(object, y);
}

void TFLEIntXY::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (GetX && SetX)
        SetX(destination, GetX(source));
    if (GetY && SetY)
        SetY(destination, GetY(source));
}

} // namespace gaugix
