// Number and colour texts shared by the decoder, the project files and the
// instruments. Nothing here depends on the C locale: the decimal separator is
// our own setting, taken from the system once at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gaugix {

// The system's decimal separator ("," on a German system). Defaults to ",".
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Digits 0-9 only (no sign, no blanks), non-empty, fitting a 32-bit signed integer.
bool TextToInt(std::string_view text, int32_t& value);

// Accepts "," or "." as the decimal mark (at most one), blanks around the number,
// a sign and an exponent. Empty text, thousands separators, "inf" and "nan" are rejected.
bool TextToReal(std::string_view text, double& value);

// Decimal (optionally negative) or "$" and up to eight hex digits; kept bit for bit.
bool TextToColor(std::string_view text, uint32_t& value);

// "$" and eight upper-case hex digits, e.g. "$00FFFFFF".
std::string ColorToText(uint32_t color);

std::string IntToText(int64_t value);

// Shortest general form with up to 15 significant digits and the decimal
// separator. Exponent form ("1,5E-7", "1E20") below 1E-5 and from 1E15 on.
// Not-a-number reads "NaN", infinities "Inf" and "-Inf".
std::string RealToText(double value);

// Writes RealToText(value) into buffer (at least kRealTextCapacity bytes) without
// allocating; returns the number of characters written.
constexpr std::size_t kRealTextCapacity = 32;
std::size_t RealToChars(double value, char* buffer);

// The same layout with as many significant digits as the double needs to read back
// as itself, and no more (0.1 + 0.2 is "0,30000000000000004", 12.3 is "12,3"): for
// texts that are data, such as recordings, rather than a display.
std::string ExactRealToText(double value);
std::size_t ExactRealToChars(double value, char* buffer);

// Cuts (never rounds) the fraction after `decimals` characters, or with `fixed`
// pads it with zeros to exactly `decimals`. In exponent form only the mantissa's
// fraction is cut or padded, so the exponent always survives.
std::string CutDecimals(std::string_view text, int decimals, bool fixed);

} // namespace gaugix
