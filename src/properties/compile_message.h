// The German sentence that tells a user where an input stops compiling and what
// was expected there: "Klammer fehlt nach Zeichen 6". Characters count from 1.
#pragma once

#include "expression/compile_error.h"

#include <QString>

#include <string_view>

namespace gaugix {

// source is the text that was checked (UTF-8); error names a fault in it.
QString CompileMessage(std::string_view source, const CompileError& error);

} // namespace gaugix
