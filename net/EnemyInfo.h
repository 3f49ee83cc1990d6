#pragma once

#include <cstdint>
#include <string>

namespace bd {

// A friend or a network-game opponent.
class EnemyInfo final {
public:
    std::string socialId;
    std::string name;
    std::string lastName;
    std::string vkPhotoUrl;
    // Chosen in a friends list.
    bool select = false;
    // The player's current level.
    int32_t level = 0;
    // A life was already sent to this friend.
    bool sendedLive = false;
    int32_t lifeCount = 0;
    int32_t score = 0;
    int32_t rating = 0;
    // A server bot's difficulty; 0 when none was chosen.
    int32_t difficulty = 5;
};

} // namespace bd
