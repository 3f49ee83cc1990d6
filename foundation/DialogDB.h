#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace bd {

// The voice clips of comics and dialogs: every clip of "Sounds/Comics", then every clip of
// "Sounds/Dialogs". Made and owned by the sound manager.
class DialogDB final {
public:
    static constexpr const char* kComicsFolder = "Sounds/Comics";
    static constexpr const char* kDialogsFolder = "Sounds/Dialogs";

    DialogDB() = default;
    ~DialogDB();
    DialogDB(const DialogDB&) = delete;
    DialogDB& operator=(const DialogDB&) = delete;

    // The table in use (set by the sound manager's Init), or null; cleared when that table goes.
    static inline DialogDB* instance = nullptr;

    // Takes the clips of the two folders again, in path order within each.
    void Fill();
    // The first clip named `name`; null when none is.
    AudioClipPtr Find(std::string_view name) const;

    std::vector<AudioClipPtr> Dialogs;
};

} // namespace bd
