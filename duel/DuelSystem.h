#pragma once

#include "duel/Personage.h"

namespace bd {

// The numbers of one duel: the player's and the opponent's side.
class DuelSystem final {
public:
    // Both sides start at full life.
    DuelSystem(int player_life, int enemy_life);
    DuelSystem(const DuelSystem&) = delete;
    DuelSystem& operator=(const DuelSystem&) = delete;

    Personage player;
    Personage enemy;
};

} // namespace bd
