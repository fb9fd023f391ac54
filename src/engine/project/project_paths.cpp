/*
 * Splits a path after its last separator and uses that directory part to shorten names or to
 * complete bare ones.
 */
#include "project_paths.h"

namespace gaugix {

std::string ExtractProjectDir(std::string_view name) {
    std::size_t separator = name.find_last_of("\\/");
    if (separator == std::string_view::npos)
        return {};
    return std::string(name.substr(0, separator + 1));
}

std::string MakeRelative(std::string_view name, std::string_view projectDir) {
    std::string directory = ExtractProjectDir(name);
    // Both sides must carry their trailing separator: "C:/p/a.bmp" with "C:/p/" gives "a.bmp",
    // with "C:/p" it stays whole.
    if (directory == projectDir)
        return std::string(name.substr(directory.size()));
    return std::string(name);
}

std::string MakeAbsolute(std::string_view storedName, std::string_view projectDir) {
    if (storedName.empty())
        return {};
    if (!ExtractProjectDir(storedName).empty())
        return std::string(storedName);
    return std::string(projectDir) + std::string(storedName);
}

} // namespace gaugix
