#pragma once

#include <string>

namespace bd {

// The table of the game's clips, by resource path. Only the members read so far.
class SoundDB final {
public:
    // The table in use, or null.
    static inline SoundDB* instance = nullptr;

    std::string collisionBall;
    std::string wrongCollisionBall;
};

} // namespace bd
