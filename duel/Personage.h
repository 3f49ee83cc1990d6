#pragma once

#include "duel/Spell.h"
#include "duel/SpellFactors.h"

#include <string>

namespace bd {

// A duel side's current numbers.
struct RPGParams {
    int life = 0;
    int shield = 0;  // percent
    int reflect = 0; // percent
    int powerup = 0; // points

    // LIFE, SHIELD, REFLECTION and POWERUP give their field; any other kind 0.
    int GetBySpell(SpellType spell) const {
        switch (spell) {
        case SpellType::LIFE:
            return life;
        case SpellType::SHIELD:
            return shield;
        case SpellType::REFLECTION:
            return reflect;
        case SpellType::POWERUP:
            return powerup;
        default:
            return 0;
        }
    }
    // Field by field: what changed between two moments.
    RPGParams operator-(const RPGParams& o) const {
        return RPGParams{life - o.life, shield - o.shield, reflect - o.reflect, powerup - o.powerup};
    }
    bool operator==(const RPGParams&) const = default;
    // "RPGParams[life:25,shield:0,reflect:0,powerup:0]".
    std::string ToString() const {
        return "RPGParams[life:" + std::to_string(life) + ",shield:" + std::to_string(shield) +
               ",reflect:" + std::to_string(reflect) + ",powerup:" + std::to_string(powerup) + "]";
    }
};

// One side of a duel: 0 the player, 1 the opponent.
class Personage final {
public:
    // Share of the start life left: 1 at full life, 0 when dead (0 without a start life).
    float life_k1() const { return init_life > 0 ? static_cast<float>(rpg_params.life) / init_life : 0.0f; }

    // The same side and numbers with fresh factors and step counts of 1 (the panel's memory of a moment).
    Personage Clone() const {
        Personage p;
        p.id = id;
        p.init_life = init_life;
        p.rpg_params = rpg_params;
        p.shieldMaxValue = shieldMaxValue;
        p.reflectMaxValue = reflectMaxValue;
        return p;
    }
    // A shield above 100 keeps the rest for later attacks.
    void ResetShield() {
        rpg_params.shield -= 100;
        if (rpg_params.shield < 0) rpg_params.shield = 0;
    }
    void ResetReflect() { rpg_params.reflect = 0; }

    int id = 0;
    // Start life, also the ceiling of life.
    int init_life = 0;
    RPGParams rpg_params;
    int shieldMaxValue = 0;
    int reflectMaxValue = 0;
    SpellFactors spell_factors;
    // Shots this side gets in its turn.
    int step_count = 1;
    // Upper bound of step_count in a network duel.
    int init_step_count = 1;
};

} // namespace bd
