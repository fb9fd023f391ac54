// The modal dialogs the property rows open: colour, font and file. Each is a
// replaceable function, so a test answers in place of the user instead of a real
// dialog. std::nullopt means the user cancelled.
#pragma once

#include "project/font_record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace gaugix {

struct FileDialogRequest {
    std::string Title;
    std::string Directory; // where the dialog starts
    std::string Filter;    // Qt filter text, e.g. "Bildformate (*.png *.bmp)"
    bool Save = false;     // a file to write rather than to open
    bool MustExist = false;
};

class PropertyDialogs {
public:
    using ColorChooser = std::function<std::optional<uint32_t>(uint32_t current)>;
    using FontChooser = std::function<std::optional<FontRecord>(const FontRecord& current)>;
    using FileChooser = std::function<std::optional<std::string>(const FileDialogRequest&)>;

    static ColorChooser ChooseColor;
    static FontChooser ChooseFont;
    static FileChooser ChooseFile;

    // Puts the standard dialogs back.
    static void UseStandardDialogs();
};

} // namespace gaugix
