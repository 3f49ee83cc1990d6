#pragma once

#include <string>

namespace bd {

// Stores level content delivered by the game server.
class LevelProcessor final {
public:
    LevelProcessor() = delete;

    // The picture file of a network level, {0} standing for the level number.
    static std::string imagePathTemplate();

    // The network level content was updated in this run; nothing updates it in this edition.
    static inline bool multiplayerUpdated = false;
};

} // namespace bd
