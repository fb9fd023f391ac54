// The entry kinds whose values are texts: a quoted string and a choice among named
// items.
#pragma once

#include "fl_entry.h"

#include <functional>
#include <vector>

namespace gaugix {

// "text" in double quotes. A text that cannot be written so that it reads back (one
// holding a double quote or a line break) is written as the key alone, which reading
// leaves unchanged. Both accessors receive the entry's Index, also put in CurrentIndex.
class TFLEString : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    std::function<std::string(const FileObject&, int index)> Get;
    std::function<void(FileObject&, int index, const std::string&)> Set;
};

// Written as the item name at the index; read by name, letter case ignored.
class TFLEEnum : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    std::vector<std::string> Items;
    std::function<int(const FileObject&)> Get;
    std::function<void(FileObject&, int)> Set;
};

} // namespace gaugix
