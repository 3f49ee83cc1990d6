#pragma once

#include "duel/Personage.h"
#include "duel/Spell.h"
#include "engine/core/Ref.h"

namespace bd {

class RocketRPG;

// The numbers of one duel: the player's and the opponent's side, the spells their collapses make and
// the arithmetic of accumulating spells and taking attacks. Main thread only.
class DuelSystem final {
public:
    // Both sides start at full life.
    DuelSystem(int player_life, int enemy_life);
    DuelSystem(const DuelSystem&) = delete;
    DuelSystem& operator=(const DuelSystem&) = delete;

    // Both sides' factors (the opponent's from the duel component) with the launchers' bonuses and the
    // curve, and both sides' shield and reflection caps.
    void Init(const SpellFactors& playerSpellFactors);
    // Adds each launcher's bonus factors to its side.
    void ApplyRocketsFactors();
    // Shield and reflection of `factors` pass through the curve, in place.
    static void FixSpellFactorsValueToNewMagicBrandFormula(SpellFactors& factors);
    // 100.09 - 90.0901 e^(-0.105261 (level - 1)), in single precision: upgrade level to percent.
    static float CalcMagicFormula(float level);
    // The spell a collapse of `balls` balls makes for a side; never negative.
    Spell CreateSpell(bool is_player, SpellType spell_type, int balls) const;
    // Adds a LIFE, SHIELD, REFLECTION or POWERUP spell to a side, within its caps.
    void AccumSpell(bool is_player, const Spell& spell);
    // Applies an attack to `target`; answers the part to send back. `life_taken` is the full damage.
    int ApplyAttack(Personage& target, int attack, bool allow_reflection, bool allow_shield, int& life_taken);

    Personage player;
    Personage enemy;
    // The launchers' bonus holders found by Init, either possibly absent.
    Ref<RocketRPG> playerRocketsParams;
    Ref<RocketRPG> enemyRocketsParams;

private:
    static void AddLife(Personage& personage, const Spell& spell);
    static void AddShield(Personage& personage, const Spell& spell);
    static void AddReflection(Personage& personage, const Spell& spell);
    static void AddPowerup(Personage& personage, const Spell& spell);
    static int CalcReflect(int attack, int reflect_procent);
    static int ApplyAttackWitchShield(int attack, int shield_procent);
};

} // namespace bd
