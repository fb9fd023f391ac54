// The file set of one port or instrument kind: its section tag, its stored settings
// in file order, and the factory that makes a new object of the kind when a
// section is read. One set serves every object of its kind.
#pragma once

#include "fl_entry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

class TFLSet {
public:
    // The factory returns the new object, owned by whatever it registered the object
    // with (the canvas, the port list); nullptr when it could not make one.
    using Factory = std::function<FileObject*()>;

    TFLSet(std::string tag, Factory createObject)
        : Tag(std::move(tag)), CreateObject(std::move(createObject)) {}
    TFLSet(const TFLSet&) = delete;
    TFLSet& operator=(const TFLSet&) = delete;

    // Appends a new entry of kind E; entries are written in the order they are added.
    template <class E> E& Add(std::string key) {
        auto entry = std::make_unique<E>(std::move(key));
        E& result = *entry;
        Entries.push_back(std::move(entry));
        return result;
    }

    // The first entry with this key, for switching numbered keys on and off.
    TFLEintrag* Find(std::string_view key) const;

    std::string Tag; // capitals, at most 16 characters, no tag the beginning of another
    std::vector<std::unique_ptr<TFLEintrag>> Entries;
    Factory CreateObject;
};

} // namespace gaugix
