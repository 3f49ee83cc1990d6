/*
 * Collects the clips of two resource folders into one list and finds them by name.
 */
#include "foundation/DialogDB.h"

#include "engine/resources/Resources.h"

namespace bd {

DialogDB::~DialogDB() {
    // Another table may have taken the slot since; only this table's own pointer is cleared.
    if (instance == this) instance = nullptr;
}

void DialogDB::Fill() {
    Dialogs = Resources::LoadAll<AudioClip>(kComicsFolder);
    std::vector<AudioClipPtr> dialogs = Resources::LoadAll<AudioClip>(kDialogsFolder);
    Dialogs.insert(Dialogs.end(), dialogs.begin(), dialogs.end());
}

AudioClipPtr DialogDB::Find(std::string_view name) const {
    // Comic clips come first, so they win over a dialog clip of the same name.
    for (const AudioClipPtr& c : Dialogs)
        if (c && c->name == name) return c;
    return nullptr;
}

} // namespace bd
