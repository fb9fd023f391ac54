/*
 * Turns integers, reals, booleans, colours and coordinate pairs into project text and back through
 * the accessors bound to each entry. Writing appends straight to the caller's sink. Reading cuts
 * the value from the line, converts it into a local and calls the setter only when that worked.
 * Integers and pairs have a second path for exact copies, where a leading minus sign counts.
 * Copying hands the value from getter to setter without going through text, and an accessor left
 * unbound is skipped.
 */
#include "fl_number_entries.h"

#include "fl_append.h"
#include "text/number_text.h"

#include <charconv>

namespace gaugix {

namespace {
bool isPlainDigit(char c) {
    return c >= '0' && c <= '9';
}

// From `start`, the run of digits 0-9; empty when there is none.
std::string_view digitsAt(std::string_view text, std::size_t start) {
    // A start past the end is expected: for "x=1 y" the pair parser asks for position 6 of 5
    // characters, where substr would throw.
    if (start >= text.size())
        return {};
    std::size_t end = start;
    while (end < text.size() && isPlainDigit(text[end]))
        ++end;
    return text.substr(start, end - start);
}

// From `start`, the number as the reading takes it: digits, and for an exact copy
// a "-" before them too. Empty when there is none.
std::string_view numberAt(std::string_view text, std::size_t start, Reading reading) {
    if (reading == Reading::Exact && start < text.size() && text[start] == '-') {
        std::string_view digits = digitsAt(text, start + 1);
        // A lone "-" gives an empty result; for "-12 y" the two digits plus the sign give "-12".
        return digits.empty() ? digits : text.substr(start, digits.size() + 1);
    }
    return digitsAt(text, start);
}

// Digits, or "-" and digits, that fit 32 bits; what AppendInt writes.
bool signedTextToInt(std::string_view text, int32_t& value) {
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    // Refuses an empty text, a lone "-" and anything but digits after the sign, so "12 " fails as
    // a whole instead of being read as 12.
    if (text.size() == digits || digitsAt(text, digits).size() != text.size() - digits)
        return false;
    int32_t result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // from_chars reads the minus sign itself and reports an error beyond 32 bits: "-2147483648"
    // passes, "2147483648" does not.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = result;
    return true;
}

bool readInt(std::string_view text, int32_t& value, Reading reading) {
    // The conversion has to follow the same reading that numberAt used to cut the text, or a kept
    // sign would meet the wrong rule.
    return reading == Reading::Exact ? signedTextToInt(text, value) : TextToInt(text, value);
}
} // namespace

// Integer

void TFLEInteger::AppendValue(const FileObject& object, TextSink& out) const {
    if (Get)
        AppendInt(out, Get(object));
}

void TFLEInteger::ParseLine(std::string_view line, FileObject& object) const {
    int32_t value = 0;
    if (Set && TextToInt(ValueOf(line), value))
        Set(object, value);
}

void TFLEInteger::ParseExactLine(std::string_view line, FileObject& object) const {
    int32_t value = 0;
    if (Set && signedTextToInt(ValueOf(line), value))
        Set(object, value);
}

void TFLEInteger::ValueCopy(const FileObject& source, FileObject& destination) const {
    if (Get && Set)
        Set(destination, Get(source));
}

// Real

void TFLEReal::AppendValue(const FileObject& object, TextSink& out) const {
    if (!Get)
        return;
    // The text is built on the stack and RealToChars returns its length, so no temporary string is
    // needed.
    char buffer[kRealTextCapacity];
    out.Append(buffer, RealToChars(Get(object), buffer));
}

void TFLEReal::ParseLine(std::string_view line, FileObject& object) const {
    // TextToReal takes "," and "." alike, so a file from a system with the other
    // decimal separator reads the same.
    double value = 0;
    if (Set && TextToReal(ValueOf(line), value))
        Set(object, value);
}

void TFLEReal::ValueCopy(const FileObject& source, FileObject& destination) const {
    // Passes the double itself, so the copy does not depend on how many digits the text form
    // keeps.
    if (Get && Set)
        Set(destination, Get(source));
}

// Bool

void TFLEBool::AppendValue(const FileObject& object, TextSink& out) const {
    if (Get)
        out.Append(Get(object) ? "true" : "false");
}

void TFLEBool::ParseLine(std::string_view line, FileObject& object) const {
    if (!Set)
        return;
    std::string_view value = ValueOf(line);
    // Only the beginning is compared, and case matters; a value starting with neither word leaves
    // the object unchanged.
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

void TFLEColor::AppendValue(const FileObject& object, TextSink& out) const {
    if (!Get)
        return;
    // Accessors that take no index read this global instead, so it must be set before the call.
    CurrentIndex = Index;
    AppendColor(out, Get(object, Index));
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
    // Set again in case the getter changed the shared index; the setter must work on the same
    // item.
    CurrentIndex = Index;
    Set(destination, Index, value);
}

// Coordinate pair

void TFLEIntXY::AppendValue(const FileObject& object, TextSink& out) const {
    // Both getters are needed, since a line with one coordinate would not read back.
    if (!GetX || !GetY)
        return;
    out.Append("x=");
    AppendInt(out, GetX(object));
    out.Append(" y=");
    AppendInt(out, GetY(object));
}

void TFLEIntXY::ParseLine(std::string_view line, FileObject& object) const {
    parse(line, object, Reading::File);
}

void TFLEIntXY::ParseExactLine(std::string_view line, FileObject& object) const {
    parse(line, object, Reading::Exact);
}

void TFLEIntXY::parse(std::string_view line, FileObject& object, Reading reading) const {
    std::string_view value = ValueOf(line);
    if (value.empty() || value[0] != 'x')
        return;
    // The digits after "x=", one separator, then "y", "=" and the digits.
    std::string_view xDigits = numberAt(value, 2, reading);
    if (xDigits.empty())
        return;
    // Skips "x=", the number and one separator: in "x=-5 y=7", read exactly, 2 + 2 + 1 puts "y" at
    // 5 and its number at 7.
    std::size_t yPosition = 2 + xDigits.size() + 1;
    if (yPosition >= value.size() || value[yPosition] != 'y')
        return;
    std::string_view yDigits = numberAt(value, yPosition + 2, reading);
    if (yDigits.empty())
        return;
    int32_t x = 0;
    int32_t y = 0;
    // Both numbers are converted before either setter runs, so an unreadable y does not leave x
    // changed on its own.
    if (!readInt(xDigits, x, reading) || !readInt(yDigits, y, reading))
        return;
    if (SetX)
        SetX(object, x);
    if (SetY)
        SetY(object, y);
}

void TFLEIntXY::ValueCopy(const FileObject& source, FileObject& destination) const {
    // Each axis is copied independently, so one without accessors does not hold back the other.
    if (GetX && SetX)
        SetX(destination, GetX(source));
    if (GetY && SetY)
        SetY(destination, GetY(source));
}

} // namespace gaugix
