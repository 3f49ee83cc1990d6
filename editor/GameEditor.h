#pragma once

#include <string>

namespace bd {

// The level editor's class-wide services.
class GameEditor final {
public:
    GameEditor() = delete;

    // The data root: the game's persistent data folder.
    static std::string rootFolder();
};

} // namespace bd
