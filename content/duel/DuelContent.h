#pragma once

namespace bd {

class DuelComponent;
class SpellInstance;

// The duel's spell art: one spell icon template per kind, the black balls' minus number, the combo
// icons, the rays, hits, launcher explosions and bonus effects, and the shield and reflection badges
// of the duel launchers. All drawn in code.
class DuelContent final {
public:
    DuelContent() = delete;

    static constexpr const char* kIconLife = "Duel/Icons/Life";
    static constexpr const char* kIconShield = "Duel/Icons/Shield";
    static constexpr const char* kIconReflection = "Duel/Icons/Reflection";
    static constexpr const char* kIconPowerup = "Duel/Icons/Powerup";
    static constexpr const char* kIconAttack = "Duel/Icons/Attack";
    static constexpr const char* kIconAdwAttack = "Duel/Icons/AdwAttack";
    static constexpr const char* kIconAddShots = "Duel/Icons/AddShots";
    static constexpr const char* kIconBlackSpell = "Duel/Icons/BlackSpell";
    static constexpr const char* kBlackSpellDamage = "Duel/Icons/BlackSpellDamage";
    static constexpr const char* kCombo[4] = {"Duel/Icons/Combo1", "Duel/Icons/Combo2", "Duel/Icons/Combo3",
                                              "Duel/Icons/Combo4"};
    static constexpr const char* kAttackRay = "Duel/FX/AttackRay";
    static constexpr const char* kAdwAttackRay = "Duel/FX/AdwAttackRay";
    static constexpr const char* kPowerupRay = "Duel/FX/PowerupRay";
    static constexpr const char* kReflectRay = "Duel/FX/ReflectRay";
    static constexpr const char* kHit = "Duel/FX/Hit";
    static constexpr const char* kShield = "Duel/FX/Shield";
    static constexpr const char* kBlackSpellRay = "Duel/FX/BlackSpellRay";
    static constexpr const char* kPlayerRocketExplode = "Duel/FX/PlayerRocketExplode";
    static constexpr const char* kEnemyRocketExplode = "Duel/FX/EnemyRocketExplode";
    static constexpr const char* kCoinsFromBall = "Duel/FX/CoinsFromBall";
    static constexpr const char* kRegenHP = "Duel/FX/RegenHP";
    static constexpr const char* kPlusOne = "Duel/FX/PlusOne";
    // Names of the badge objects put on each duel launcher.
    static constexpr const char* kShieldBadge = "ShieldBadge";
    static constexpr const char* kReflectBadge = "ReflectBadge";
    // Frames of each badge atlas, from the weakest to full strength.
    static constexpr int kBadgeFrames = 5;

    // Registers every template; later calls do nothing.
    static void Register();
    // The spell caster takes the templates above.
    static void SetUpSpellInstance(SpellInstance& caster);
    // The duel takes its effects, and every launcher in the scene gets its two badges.
    static void SetUpDuel(DuelComponent& duel);
    // Starts drawing the pictures SetUpDuel asks for on worker threads.
    static void PrefetchDuel();
};

} // namespace bd
