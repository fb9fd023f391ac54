// The entry kinds whose values are numbers: integer, real, bool, colour and the
// coordinate pair used for position and size.
#pragma once

#include "fl_entry.h"

#include <cstdint>
#include <functional>

namespace gaugix {

class TFLEInteger : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ParseExactLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    std::function<int32_t(const FileObject&)> Get;
    std::function<void(FileObject&, int32_t)> Set;
};

class TFLEReal : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    std::function<double(const FileObject&)> Get;
    std::function<void(FileObject&, double)> Set;
};

class TFLEBool : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    std::function<bool(const FileObject&)> Get;
    std::function<void(FileObject&, bool)> Set;
};

// Both accessors receive the entry's Index, which is also put in CurrentIndex.
class TFLEColor : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    std::function<uint32_t(const FileObject&, int index)> Get;
    std::function<void(FileObject&, int index, uint32_t)> Set;
};

// "x=120 y=40". A negative coordinate is written with its sign; in a file it reads
// as unreadable, so such a pair is ignored as a whole. An exact copy reads it back.
class TFLEIntXY : public TFLEintrag {
public:
    using TFLEintrag::TFLEintrag;
    void AppendValue(const FileObject& object, TextSink& out) const override;
    void ParseLine(std::string_view line, FileObject& object) const override;
    void ParseExactLine(std::string_view line, FileObject& object) const override;
    void ValueCopy(const FileObject& source, FileObject& destination) const override;

    std::function<int32_t(const FileObject&)> GetX;
    std::function<void(FileObject&, int32_t)> SetX;
    std::function<int32_t(const FileObject&)> GetY;
    std::function<void(FileObject&, int32_t)> SetY;

private:
    void parse(std::string_view line, FileObject& object, Reading reading) const;
};

} // namespace gaugix
