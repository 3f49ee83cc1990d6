#pragma once

#include <string>

namespace bd {

// Stores level content delivered by the game server.
class LevelProcessor final {
public:
    LevelProcessor() = delete;

    // The picture file of a network level, {0} standing for the level number.
    static std::string imagePathTemplate();

    // Readers of the server's content replies (the position is that of the body, 0 for a
    // continuation read). Their replies are not read yet: nothing changes.
    static void ProcessLevelParamsVersions(int /*index*/) {}
    static void ProcessLevelParam(int /*index*/) {}
    static void ProcessGameParam(int /*index*/) {}
    static void ProcessRocketLevelVersions(int /*index*/) {}
    static void ProcessRocketLevel(int /*index*/) {}
    static void ProcessLevelImage(int /*index*/) {}

    // The network level content was updated in this run; nothing updates it in this edition.
    static inline bool multiplayerUpdated = false;
};

} // namespace bd
