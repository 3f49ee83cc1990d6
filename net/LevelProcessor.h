#pragma once

#include <string>

namespace bd {

// Stores level content delivered by the game server.
class LevelProcessor final {
public:
    LevelProcessor() = delete;

    // The picture file of a network level, {0} standing for the level number.
    static std::string imagePathTemplate();
};

} // namespace bd
