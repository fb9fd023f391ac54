// A stand-in kind with one entry of every type, for the fuzzer and the benchmark.
#pragma once

#include "project/file_load.h"
#include "project/file_set_builder.h"

#include <deque>
#include <string>

namespace gaugix::fuzzing {

// The project fuzzer resets a reused Sample by assigning a const default one to it. The type must
// therefore stay copy-assignable, and a new plain field needs an initializer, or that const object
// no longer compiles.
struct Sample : FileObject {
    std::string Denom, Source;
    int32_t Left = 0, Top = 0, Decimal = 2;
    double MinScale = 0;
    bool ShowName = false;
    uint32_t Colors[3] = {};
    FontRecord Font = DefaultFont();
    int Orientation = 0;
};

// Registers "GXSAMPLE" and "GXOTHER"; `make()` gives each loaded object as a Sample*.
template <class Make> void RegisterSampleKinds(TFileLoad& loader, Make make) {
    for (const char* tag : {"GXSAMPLE", "GXOTHER"}) {
        // Both tags get the same entries and the same factory. The lambda holds its own copy of
        // make, so what make itself refers to must live as long as the loader uses it.
        FileSetBuilder<Sample> b(loader.AddSet(tag, [make]() -> FileObject* { return make(); }));
        b.String(
            "denom", [](const Sample& s) { return s.Denom; },
            [](Sample& s, const std::string& v) { s.Denom = v; });
        b.String(
            "source", [](const Sample& s) { return s.Source; },
            [](Sample& s, const std::string& v) { s.Source = v; });
        b.IntXY(
            "position", [](const Sample& s) { return s.Left; },
            [](Sample& s, int32_t v) { s.Left = v; }, [](const Sample& s) { return s.Top; },
            [](Sample& s, int32_t v) { s.Top = v; });
        b.Integer(
            "decimal", [](const Sample& s) { return s.Decimal; },
            [](Sample& s, int32_t v) { s.Decimal = v; });
        b.Real(
            "minScale", [](const Sample& s) { return s.MinScale; },
            [](Sample& s, double v) { s.MinScale = v; });
        b.Bool(
            "showName", [](const Sample& s) { return s.ShowName; },
            [](Sample& s, bool v) { s.ShowName = v; });
        // The names count from 1 and the array from 0: "ledColor1" is Colors[0] and "ledColor3" is
        // Colors[2].
        for (int i = 1; i <= 3; ++i)
            b.Color(
                "ledColor" + std::to_string(i),
                [](const Sample& s, int index) { return s.Colors[index - 1]; },
                [](Sample& s, int index, uint32_t v) { s.Colors[index - 1] = v; }, i);
        b.Font(
            "font", [](const Sample& s) { return s.Font; },
            [](Sample& s, const FontRecord& f) { s.Font = f; });
        b.Enum(
            "orientation", {"horz", "vert"}, [](const Sample& s) { return s.Orientation; },
            [](Sample& s, int v) { s.Orientation = v; });
    }
}

// Loaded objects go into `store`.
inline void RegisterSampleKinds(TFileLoad& loader, std::deque<Sample>& store) {
    // A deque keeps the addresses of earlier elements when emplace_back adds one; a vector could
    // move them and leave the pointers already handed out dangling. The store is held by reference
    // and must outlive the loading.
    RegisterSampleKinds(loader, [&store]() -> Sample* { return &store.emplace_back(); });
}

} // namespace gaugix::fuzzing
