// One stored setting of a port or instrument kind: its key in the project file and
// how its value turns into text, back into a value, and over to another object.
#pragma once

#include "file_object.h"
#include "text_sink.h"

#include <functional>
#include <string>
#include <string_view>

namespace gaugix {

// How a line's value is read. A project file is read by the file rules, under which
// a number is plain digits. An exact copy of a project held in memory (the undo
// history's) is read back as written: a negative number keeps its sign.
enum class Reading { File, Exact };

class TFLEintrag {
public:
    explicit TFLEintrag(std::string key) : Key(std::move(key)) {}
    TFLEintrag(const TFLEintrag&) = delete;
    TFLEintrag& operator=(const TFLEintrag&) = delete;
    virtual ~TFLEintrag() = default;

    // The value text of the object's setting, without the key.
    std::string FormatValue(const FileObject& object) const;
    // The same text appended to out, which writing reuses from line to line.
    virtual void AppendValue(const FileObject& object, TextSink& out) const;
    // Given a whole line whose key matched, reads its value into the object; a value
    // that cannot be read leaves the object as it was.
    virtual void ParseLine(std::string_view line, FileObject& object) const;
    // The same for a line of an exact copy; only the number entries read it otherwise.
    virtual void ParseExactLine(std::string_view line, FileObject& object) const {
        ParseLine(line, object);
    }
    virtual void ValueCopy(const FileObject& source, FileObject& destination) const;

    // The line belongs to this entry: it is the key alone or the key and a space.
    bool Matches(std::string_view line) const;

    std::string Key;    // case-sensitive, begins with a lower-case letter, at most 16 characters
    int Index = 0;      // the item of a numbered family (colour and text entries only)
    bool Active = true; // an inactive entry is not written, but still read and copied
    // When set, the entry is written only for objects it holds for: an option that is
    // off leaves no line, so files that never used it stay as they were.
    std::function<bool(const FileObject&)> WrittenFor;

protected:
    // The text after the key and its one separator character, unchanged.
    std::string_view ValueOf(std::string_view line) const;
};

} // namespace gaugix
