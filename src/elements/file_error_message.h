// The engine's reasons why a file could not be opened or written (FileErrorText, in
// German), in the language the user chose.
#pragma once

#include <QString>

namespace gaugix {

// FileErrorText(error) translated; an unknown error keeps its number and the system's text.
QString FileErrorMessage(int error);

} // namespace gaugix
