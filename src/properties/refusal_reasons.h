// Why a typed text was not taken, as the tooltip of its light red box says it.
#pragma once

#include <QString>

namespace gaugix {

// A whole number without sign (TextToInt): empty, a character other than a digit,
// or too large.
QString IntTextRefusal(const QString& text);
// A number with "," or "." (TextToReal).
QString RealTextRefusal();
// A colour number or "$" with hexadecimal digits (TextToColor).
QString ColorTextRefusal();
// A double quote or a line break, which the project file cannot hold.
QString UnsaveableTextRefusal();
// A number the instrument does not take because it is larger than highest.
QString TooLargeRefusal(int highest);

} // namespace gaugix
