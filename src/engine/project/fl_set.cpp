#include "fl_set.h"

namespace gaugix {

TFLEintrag* TFLSet::Find(std::string_view key) const {
    for (const auto& entry : Entries)
        if (entry->Key == key)
            return entry.get();
    return nullptr;
}

} // namespace gaugix
