// Why a file could not be opened or written, in the user's words. The system's own
// error texts follow the C locale (English); the program speaks German.
#pragma once

#include <string>

namespace gaugix {

// Not an errno value: the name exists but is a device, a pipe or a folder, which
// a program that writes files must not open as one.
constexpr int kNotAPlainFile = -1;

// A short German reason without a full stop, e.g. "Kein Speicherplatz mehr auf dem
// Datenträger"; unknown errors give their number and the system's text.
std::string FileErrorText(int error);

} // namespace gaugix
