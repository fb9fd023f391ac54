// The font entry: name="Arial" size=12 color=$00000000 style=bold,italic
#pragma once

#include "fl_entry.h"
#include "font_record.h"

#include <functional>

namespace gaugix {

class TFLEFont : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    // Starts from DefaultFont(), takes whatever parts it can read, and hands the font
    // to Set even when nothing could be read.
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    static std::string FormatFont(const FontRecord& font);
    static void AppendFont(const FontRecord& font, TextSink& out);
    static FontRecord ParseFont(std::string_view value);

    // Get fills the font handed to it (which starts as DefaultFont()).
    std::function<void(const FileObject&, FontRecord&)> Get;
    std::function<void(FileObject&, const FontRecord&)> Set;
};

} // namespace gaugix
