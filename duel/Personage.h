#pragma once

#include "duel/SpellFactors.h"

namespace bd {

// A duel side's current numbers.
struct RPGParams {
    int life = 0;
    int shield = 0;  // percent
    int reflect = 0; // percent
    int powerup = 0; // points
};

// One side of a duel: 0 the player, 1 the opponent.
class Personage final {
public:
    // Share of the start life left: 1 at full life, 0 when dead (0 without a start life).
    float life_k1() const { return init_life > 0 ? static_cast<float>(rpg_params.life) / init_life : 0.0f; }

    int id = 0;
    // Start life, also the ceiling of life.
    int init_life = 0;
    RPGParams rpg_params;
    int shieldMaxValue = 0;
    int reflectMaxValue = 0;
    SpellFactors spell_factors;
    // Shots this side gets in its turn.
    int step_count = 1;
    int init_step_count = 1;
};

} // namespace bd
