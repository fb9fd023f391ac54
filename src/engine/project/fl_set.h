// The file set of one port or instrument kind: its section tag, its stored settings
// in file order, and the factory that makes a new object of the kind when a
// section is read. One set serves every object of its kind.
#pragma once

#include "fl_entry.h"

#include <cstddef>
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
    // Its key is fixed from then on.
    template <class E> E& Add(std::string key) {
        auto entry = std::make_unique<E>(std::move(key));
        E& result = *entry;
        Entries.push_back(std::move(entry));
        indexLast();
        return result;
    }

    // The first entry with this key, for switching numbered keys on and off.
    TFLEintrag* Find(std::string_view key) const;

    // Hands a line of a section to every entry it belongs to, in file order.
    void ParseLine(std::string_view line, FileObject& object,
                   Reading reading = Reading::File) const;

    std::string Tag; // capitals, at most 16 characters, no tag the beginning of another
    std::vector<std::unique_ptr<TFLEintrag>> Entries;
    Factory CreateObject;
    // Sections of limited kinds count toward TFileLoad::SectionLimit.
    bool Limited = false;
    // Sections of port kinds count toward TFileLoad::PortSectionLimit.
    bool Port = false;

private:
    void indexLast();
    static std::size_t bucketOf(std::string_view key, std::size_t bucketCount);

    // Entries by a hash of their key, so a line finds its entry without trying each
    // in turn; a bucket keeps its entries in file order. Keys holding a blank, or
    // empty, can match lines of other keys; a set with one is read by trying every
    // entry.
    std::vector<std::vector<const TFLEintrag*>> m_buckets;
    std::size_t m_indexed = 0;
    bool m_indexUsable = true;
};

} // namespace gaugix
