/*
 * Keeps the numbers of both duel sides and does the arithmetic on them. The constructor sets only
 * ids and life, so Init has to run before play: until then the shield and reflection caps are 0
 * and nothing could build up under them. After that CreateSpell turns a collapse into a spell
 * through the side's factors, AccumSpell adds a helpful spell to a side, and ApplyAttack takes
 * life and answers the reflected part. ApplyAttack reads the target's shield and reflection but
 * does not lower them; that is done by the resets in Personage.
 */
#include "duel/DuelSystem.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/RocketParams.h"
#include "level/StarsDB.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// Editor defaults of the duel component, for a system made without one.
constexpr int kDefaultEnemyCap = 100;
// Percent per ball for shield and reflection when no StarsDB can be reached.
constexpr float kDefaultBallProcFactor = 10;

const StarsDB* Stars() {
    const GameManager* gm = GameManager::instance.get();
    return gm ? gm->starsDB.get() : nullptr;
}

RocketRPG* RocketBonusOf(bool is_player) {
    if (!RocketManager::IsInstanced()) return nullptr;
    Rocket* rocket = RocketManager::instance()->GetRocket(is_player);
    return rocket ? rocket->GetComponent<RocketRPG>() : nullptr;
}

// Drops the fraction toward zero, so 9.9999 counts as 9.
int TruncToInt(float v) {
    return static_cast<int>(v);
}

} // namespace

DuelSystem::DuelSystem(int player_life, int enemy_life) {
    player.id = 0;
    player.init_life = player_life;
    player.rpg_params.life = player_life;
    enemy.id = 1;
    enemy.init_life = enemy_life;
    enemy.rpg_params.life = enemy_life;
}

void DuelSystem::Init(const SpellFactors& playerSpellFactors) {
    const DuelComponent* dc = DuelComponent::instance.get();
    player.spell_factors = playerSpellFactors.Clone();
    // Without a duel component the opponent gets factors of 1, as a new SpellFactors has.
    enemy.spell_factors = dc ? dc->enemySpellFactors.Clone() : SpellFactors{};
    ApplyRocketsFactors();
    // The caps need the level both before and after the curve, so the raw levels, launcher bonuses
    // included, are kept here before the next calls overwrite them.
    const float s0 = player.spell_factors.shield;
    const float r0 = player.spell_factors.reflect;
    FixSpellFactorsValueToNewMagicBrandFormula(player.spell_factors);
    FixSpellFactorsValueToNewMagicBrandFormula(enemy.spell_factors);
    // Level 1 gives max(0, 10 - 100) + 9 + 100 = 109; level 20 gives 100 + 87 + 100 = 287. The
    // first term counts only above level 10.
    player.shieldMaxValue =
        std::max(0, TruncToInt(s0) * 10 - 100) + TruncToInt(player.spell_factors.shield) + 100;
    player.reflectMaxValue =
        std::max(0, TruncToInt(r0) * 10 - 100) + TruncToInt(player.spell_factors.reflect) + 100;
    enemy.shieldMaxValue = dc ? dc->maxEnemyShield : kDefaultEnemyCap;
    enemy.reflectMaxValue = dc ? dc->maxEnemyReflect : kDefaultEnemyCap;
}

// Adds to the factors as they stand, so a repeated call would add the bonuses twice; Init copies
// fresh factors first.
void DuelSystem::ApplyRocketsFactors() {
    playerRocketsParams = RocketBonusOf(true);
    enemyRocketsParams = RocketBonusOf(false);
    if (const RocketRPG* p = playerRocketsParams.get(); p && p->rpgParams.alive())
        player.spell_factors = player.spell_factors + p->rpgParams->spellsAdd;
    if (const RocketRPG* e = enemyRocketsParams.get(); e && e->rpgParams.alive())
        enemy.spell_factors = enemy.spell_factors + e->rpgParams->spellsAdd;
}

void DuelSystem::FixSpellFactorsValueToNewMagicBrandFormula(SpellFactors& factors) {
    factors.shield = CalcMagicFormula(factors.shield);
    factors.reflect = CalcMagicFormula(factors.reflect);
}

// Rises steeply at first and flattens below 100.09: level 1 gives about 9.9999, level 20 about
// 87.9.
float DuelSystem::CalcMagicFormula(float level) {
    // Each step rounds to single precision, in this order: the curve's values depend on it.
    volatile float v = level - 1.0f;
    v = v * -0.105261f;
    v = std::exp(static_cast<float>(v));
    v = v * -90.0901f;
    v = v + 100.09f;
    return v;
}

// With an attack factor of 1, three balls make an attack of 4. A shield factor of 9.9999 and 10
// percent per ball make 39.9999, which GetRoundedValue turns into 40. A black spell takes no side
// factor, so is_player does not change its value.
Spell DuelSystem::CreateSpell(bool is_player, SpellType spell_type, int balls) const {
    const SpellFactors& f = (is_player ? player : enemy).spell_factors;
    const StarsDB* stars = Stars();
    const float n = static_cast<float>(balls);
    Spell spell(spell_type);
    switch (spell_type) {
    case SpellType::ATTACK:
        spell.value = f.attack + n;
        break;
    case SpellType::LIFE:
        spell.value = f.life + n;
        break;
    case SpellType::SHIELD:
        spell.value = (stars ? stars->shieldBallProcFactor : kDefaultBallProcFactor) * n + f.shield;
        break;
    case SpellType::REFLECTION:
        spell.value = (stars ? stars->reflectBallProcFactor : kDefaultBallProcFactor) * n + f.reflect;
        break;
    case SpellType::POWERUP:
        spell.value = f.powerup + n;
        break;
    case SpellType::BLACKSPELL: {
        const DuelComponent* dc = DuelComponent::instance.get();
        spell.value = (dc ? dc->blackSpallFactor : 1.0f) * n;
        break;
    }
    default:
        spell.value = 0;
        break;
    }
    if (spell.value < 0) spell.value = 0;
    return spell;
}

void DuelSystem::AccumSpell(bool is_player, const Spell& spell) {
    const int kind = static_cast<int>(spell.type);
    // Lets through ATTACK to POWERUP only, which is why the default branch below can stand for
    // POWERUP.
    if (kind < 1 || kind > 5) {
        Log::Error("SpellType not handled");
        return;
    }
    Personage& side = is_player ? player : enemy;
    switch (spell.type) {
    case SpellType::ATTACK:
        Log::Error("Attack spell cannot be accumulated");
        break;
    case SpellType::LIFE:
        AddLife(side, spell);
        break;
    case SpellType::SHIELD:
        AddShield(side, spell);
        break;
    case SpellType::REFLECTION:
        AddReflection(side, spell);
        break;
    default:
        AddPowerup(side, spell);
        break;
    }
}

void DuelSystem::AddLife(Personage& personage, const Spell& spell) {
    personage.rpg_params.life =
        std::min(personage.rpg_params.life + spell.GetRoundedValue(), personage.init_life);
}

void DuelSystem::AddShield(Personage& personage, const Spell& spell) {
    personage.rpg_params.shield += spell.GetRoundedValue();
    if (personage.rpg_params.shield > personage.shieldMaxValue)
        personage.rpg_params.shield = personage.shieldMaxValue;
}

void DuelSystem::AddReflection(Personage& personage, const Spell& spell) {
    personage.rpg_params.reflect += spell.GetRoundedValue();
    if (personage.rpg_params.reflect > personage.reflectMaxValue)
        personage.rpg_params.reflect = personage.reflectMaxValue;
}

void DuelSystem::AddPowerup(Personage& personage, const Spell& spell) {
    personage.rpg_params.powerup += spell.GetRoundedValue();
}

// An attack of 10 on 50 shield and 30 reflection takes 5 life and answers 3.
int DuelSystem::ApplyAttack(Personage& target, int attack, bool allow_reflection, bool allow_shield,
                            int& life_taken) {
    if (attack == 0) {
        life_taken = 0;
        return 0;
    }
    int reflected = 0;
    // The reflected part comes from the attack before the shield and does not lessen the damage.
    if (allow_reflection && target.rpg_params.reflect > 0)
        reflected = CalcReflect(attack, target.rpg_params.reflect);
    if (allow_shield && target.rpg_params.shield > 0)
        attack = ApplyAttackWitchShield(attack, target.rpg_params.shield);
    target.rpg_params.life -= attack;
    // Stored before life is held at 0, so it can exceed what the target had left: a hit of 5 on 3
    // life reports 5.
    life_taken = attack;
    if (target.rpg_params.life < 0) target.rpg_params.life = 0;
    return reflected;
}

int DuelSystem::CalcReflect(int attack, int reflect_procent) {
    const int p = attack * reflect_procent;
    // A reflection that happens sends back at least 1: 3 at 20 percent is 0.6 and becomes 1, while
    // 7 at 30 percent is 2.1 and becomes 2.
    if (p > -100 && p < 100) return 1;
    return p / 100;
}

int DuelSystem::ApplyAttackWitchShield(int attack, int shield_procent) {
    if (shield_procent <= 0) return attack;
    // The blocked part is rounded down in the attacker's favour: 7 against 50 percent blocks 3 and
    // lets 4 through. Above 100 percent blocks no more than the whole attack.
    return std::max(0, attack - attack * std::min(shield_procent, 100) / 100);
}

} // namespace bd
