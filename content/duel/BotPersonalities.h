#pragma once

#include "duel/ai/AIBotParams.h"

#include <vector>

namespace bd {

// The personalities the opponent's launcher draws one of in games played through the game server.
class BotPersonalities final {
public:
    BotPersonalities() = delete;

    // A calm bot: slow, few fake aims, long pauses, little wandering; and a restless one: quick,
    // many fake aims and swaps, much wandering toward the player.
    static std::vector<AIBotParams> Pool();
};

} // namespace bd
