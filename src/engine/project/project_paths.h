// File names stored in a project relative to the project's directory, so a picture
// or recorder file next to the project moves with it. Both "\" and "/" separate.
#pragma once

#include <string>
#include <string_view>

namespace gaugix {

// The directory part of a path with its trailing separator; empty without one.
std::string ExtractProjectDir(std::string_view name);

// The bare name when the name lies directly in projectDir (exact comparison),
// otherwise the name unchanged.
std::string MakeRelative(std::string_view name, std::string_view projectDir);

// A bare name resolved against projectDir; empty stays empty, a name with a
// directory part stays as it is.
std::string MakeAbsolute(std::string_view storedName, std::string_view projectDir);

} // namespace gaugix
