#include "fl_set.h"

#include <cstring>

namespace gaugix {

TFLEintrag* TFLSet::Find(std::string_view key) const {
    for (const auto& entry : Entries)
        if (entry->Key == key)
            return entry.get();
    return nullptr;
}

void TFLSet::ParseLine(std::string_view line, FileObject& object, Reading reading) const {
    auto parse = [&](const TFLEintrag& entry) {
        if (reading == Reading::Exact)
            entry.ParseExactLine(line, object);
        else
            entry.ParseLine(line, object);
    };
    // Entries put into the list past Add are not in the index.
    if (!m_indexUsable || m_indexed != Entries.size()) {
        for (const auto& entry : Entries)
            if (entry->Matches(line))
                parse(*entry);
        return;
    }
    const char* blank = static_cast<const char*>(std::memchr(line.data(), ' ', line.size()));
    const std::size_t keySize = blank ? static_cast<std::size_t>(blank - line.data()) : line.size();
    const std::string_view key(line.data(), keySize);
    for (const TFLEintrag* candidate : m_buckets[bucketOf(key, m_buckets.size())]) {
        const TFLEintrag& entry = *candidate;
        const std::string& entryKey = entry.Key;
        if (entryKey.size() == keySize && std::memcmp(entryKey.data(), key.data(), keySize) == 0)
            parse(entry);
    }
}

std::size_t TFLSet::bucketOf(std::string_view key, std::size_t bucketCount) {
    // Length, first, middle and last character tell the keys of a kind apart well
    // enough ("ledColor1" .. "ledColor10"); bucketCount is a power of two.
    const auto* text = reinterpret_cast<const unsigned char*>(key.data());
    const std::size_t size = key.size();
    std::size_t hash = size;
    if (size > 0)
        hash = ((hash * 31 + text[0]) * 31 + text[size / 2]) * 31 + text[size - 1];
    return hash & (bucketCount - 1);
}

void TFLSet::indexLast() {
    const TFLEintrag& entry = *Entries.back();
    if (m_indexed + 1 != Entries.size() || entry.Key.empty() ||
        entry.Key.find(' ') != std::string::npos)
        m_indexUsable = false;
    m_indexed = Entries.size();
    if (!m_indexUsable)
        return;
    // At least twice as many buckets as entries; grown, every entry is placed anew.
    if (m_buckets.size() < 2 * Entries.size()) {
        std::size_t count = 16;
        while (count < 4 * Entries.size())
            count *= 2;
        m_buckets.assign(count, {});
        for (const auto& indexed : Entries)
            m_buckets[bucketOf(indexed->Key, count)].push_back(indexed.get());
        return;
    }
    m_buckets[bucketOf(entry.Key, m_buckets.size())].push_back(&entry);
}

} // namespace gaugix
