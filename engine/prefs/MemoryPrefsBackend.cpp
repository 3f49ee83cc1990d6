/*
 * Applies each commit straight to the map, wiping before it writes, so that keys set after a wipe
 * survive it.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

namespace bd {

bool MemoryPrefsBackend::Commit(const PrefsChanges& changes, const PrefMap&) {
    if (changes.clearAll) stored_.clear();
    for (const auto& [key, value] : changes.entries) {
        if (value)
            stored_.insert_or_assign(key, *value);
        else
            stored_.erase(key);
    }
    ++commits_;
    return true;
}

} // namespace bd
