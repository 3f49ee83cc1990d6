#include "level/LogicEvent.h"

#include <algorithm>

namespace bd::detail {

void EventCore::Remove(uint64_t id) {
    if (id == 0) return;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->id != id) continue;
        if (raising > 0) {
            // Entries keep their places while a raise walks them; erased when it ends.
            (*it)->removed = true;
            pendingErase = true;
        } else {
            entries.erase(it);
        }
        return;
    }
}

void EventCore::Compact() {
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    pendingErase = false;
}

} // namespace bd::detail
