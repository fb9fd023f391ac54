// Our file names are UTF-8 texts; the file system wants its own path type (wide on
// Windows), so every open goes through this conversion.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gaugix {

inline std::filesystem::path PathFromUtf8(std::string_view name) {
    std::u8string text(name.size(), u8'\0');
    for (std::size_t i = 0; i < name.size(); ++i)
        text[i] = static_cast<char8_t>(name[i]);
    return std::filesystem::path(text);
}

} // namespace gaugix
