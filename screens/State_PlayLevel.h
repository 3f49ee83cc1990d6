#pragma once

namespace bd {

// The play-level application state. Only the members read so far.
class State_PlayLevel final {
public:
    // The state registry's play-level state, or null before the states exist.
    static inline State_PlayLevel* instance = nullptr;

    // Number of the level being loaded.
    int loadLevelNum = 0;
    // Set when a level is restarted or a network level starts; cleared by the level's intro.
    bool need_skip_intro = false;
};

} // namespace bd
