#include "fl_set.h"

namespace gaugix {

TFLEintrag* TFLSet::Find(std::string_view key) const {
    for (const auto& entry : Entries)
        if (entry->Key == key)
            return entry.get();
    return nullptr;
}

void TFLSet::ParseLine(std::string_view line, FileObject& object) const {
    // Entries put into the list past Add are not in the index.
    if (!m_indexUsable || m_indexed != Entries.size()) {
        for (const auto& entry : Entries)
            if (entry->Matches(line))
                entry->ParseLine(line, object);
        return;
    }
    auto found = m_byKey.find(line.substr(0, line.find(' ')));
    if (found == m_byKey.end())
        return;
    for (const TFLEintrag* entry : found->second)
        entry->ParseLine(line, object);
}

void TFLSet::indexLast() {
    const TFLEintrag& entry = *Entries.back();
    if (m_indexed + 1 != Entries.size() || entry.Key.empty() ||
        entry.Key.find(' ') != std::string::npos)
        m_indexUsable = false;
    if (m_indexUsable)
        m_byKey[entry.Key].push_back(&entry);
    m_indexed = Entries.size();
}

} // namespace gaugix
