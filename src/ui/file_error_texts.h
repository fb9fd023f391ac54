// The engine's file error texts (FileErrorText, German, no Qt there) in the
// language of the interface, where the window, a picture export or a headless run
// shows them.
#pragma once

#include <QString>

#include <string>

namespace gaugix {

QString ShownFileError(const std::string& engineText);

} // namespace gaugix
