/*
 * Runs the AI opponent's two periodic bonuses from the turn change event. InitBonuses checks the
 * slots and loads their counters; from then on OnChangePlayr passes each turn change to
 * UpdateBonus, which counts down on the opponent's turns and reloads and highlights on the
 * player's. A counter that runs out starts ActivateBonuses, where each firing slot pulses its
 * icon, sends a ray to the play zone and then applies its bonus to the duel. `busy` stays set
 * while these sequences run.
 */
#include "duel/ai/AIBonuses.h"

#include "duel/DuelComponent.h"
#include "duel/ai/AIBonusIcon.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/SFXManager.h"
#include "profile/BonusNames.h"
#include "road/Ball.h"
#include "road/BallInfo.h"

#include <string>

namespace bd {

namespace {

// Two units toward the camera.
const Vec3 kTowardCamera{0, 0, -2};

// An empty slot stays empty; a kind the AI may not own is logged and switched off, and so is a
// bonus that never comes round.
void Check(std::optional<AIBonusParams>& slot, const AIBonuses* owner) {
    if (!slot || slot->bonus == BONUS::NONE) return;
    if (!AIBonuses::ValidBonus(slot->bonus)) {
        std::string name(EnumTableOf(BONUS{}).Name(slot->bonus));
        if (name.empty()) name = std::to_string(static_cast<int>(slot->bonus));
        Log::Error("AI Bonus " + name + " is not allowed", owner);
        slot->bonus = BONUS::NONE;
    }
    if (slot->period == 0) slot->bonus = BONUS::NONE;
}

void PlaySound(std::string SoundDB::*clip) {
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->*clip);
}

} // namespace

// The subscription is kept because its callback captures `this`; OnDestroy resets it so that later
// turn changes don't call into a destroyed object.
void AIBonuses::Start() {
    onChangePlayer_ = LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayr(is_player); });
}

void AIBonuses::OnDestroy() {
    onChangePlayer_.Reset();
}

bool AIBonuses::ValidBonus(BONUS bonus) {
    // A range test, so it relies on the allowed kinds lying together between ATTACK and LIFE in
    // the enum.
    return bonus >= BONUS::ATTACK && bonus <= BONUS::LIFE;
}

BONUS AIBonuses::KindOf(int slot) const {
    const std::optional<AIBonusParams>& b = slot == 1 ? bonus1 : bonus2;
    return b ? b->bonus : BONUS::NONE;
}

void AIBonuses::InitBonuses() {
    Check(bonus1, this);
    Check(bonus2, this);
    const AIBonusParams none{};
    const AIBonusParams& b1 = bonus1 ? *bonus1 : none;
    const AIBonusParams& b2 = bonus2 ? *bonus2 : none;
    // A slot switched off by Check still holds its old period, so the period counts as 0 whenever
    // the kind is NONE.
    const int period1 = KindOf(1) == BONUS::NONE ? 0 : b1.period;
    const int period2 = KindOf(2) == BONUS::NONE ? 0 : b2.period;
    if (AIBonusIcon* icon = icon1.get()) icon->Init(KindOf(1), period1, b1.value);
    if (AIBonusIcon* icon = icon2.get()) icon->Init(KindOf(2), period2, b2.value);
    counter1 = period1;
    counter2 = period2;
    if (AIBonusIcon* icon = icon1.get(); icon && period1 != 0) icon->SetCounter(counter1);
    if (AIBonusIcon* icon = icon2.get(); icon && period2 != 0) icon->SetCounter(counter2);
}

// Returns true when the bonus fires on this turn. With a period of 3, the opponent's turns take
// the counter from 3 to 2, 2 to 1 and 1 to 0, where it fires; the player's turn just before finds
// 1 and lights the icon, and the one after reloads 3.
bool AIBonuses::UpdateBonus(bool is_player, BONUS bonus, AIBonusIcon* icon, int& counter, int period) {
    if (bonus == BONUS::NONE) return false;
    if (is_player) {
        if (counter == 0) {
            counter = period;
            if (icon) icon->SetCounter(counter);
        }
        if (icon) icon->SetActive(counter == 1);
        return false;
    }
    const int was = counter;
    counter -= 1;
    // The icon is not set to 0 here: ActivateBonus does that once the sector has finished its
    // step.
    if (was == 1) return true;
    if (icon) icon->SetCounter(counter);
    return false;
}

void AIBonuses::OnChangePlayr(bool is_player) {
    const int period1 = bonus1 ? bonus1->period : 0;
    const int period2 = bonus2 ? bonus2->period : 0;
    const bool first = UpdateBonus(is_player, KindOf(1), icon1.get(), counter1, period1);
    const bool second = UpdateBonus(is_player, KindOf(2), icon2.get(), counter2, period2);
    // Both slots are counted before this test; calling UpdateBonus inside the `||` would skip the
    // second slot whenever the first fires.
    if (first || second) StartRoutine(ActivateBonuses(first, second));
}

Routine AIBonuses::ActivateBonuses(bool first, bool second) {
    busy = true;
    const int value1 = bonus1 ? bonus1->value : 0;
    const int value2 = bonus2 ? bonus2->value : 0;
    if (first && second) {
        // The sequences may overlap, the second starting `minimumPause` seconds after the first;
        // waiting for both keeps `busy` set until the slower one ends.
        const RoutineHandle one = StartRoutine(ActivateBonus(KindOf(1), icon1, value1));
        co_await WaitForSeconds{minimumPause};
        co_await ActivateBonus(KindOf(2), icon2, value2);
        co_await one;
    } else if (first) {
        co_await ActivateBonus(KindOf(1), icon1, value1);
    } else if (second) {
        co_await ActivateBonus(KindOf(2), icon2, value2);
    }
    busy = false;
}

Routine AIBonuses::ActivateBonus(BONUS bonus, Ref<AIBonusIcon> icon, int bonusValue) {
    // The sector first finishes its step, so the pulse starts from a filled sector.
    if (AIBonusIcon* shown = icon.get(); shown && shown->circleProgress) {
        // Cleared so that the wait ends with the next step, not a past one. An icon without a
        // sector skips the wait, because its SetCounter starts no tween and the flag would never
        // rise.
        shown->onLoopEnd = false;
        auto looping = [icon] { return icon.alive() && !icon->onLoopEnd; };
        co_await WaitWhile(looping);
    }

    // The icon is looked up again after each wait, since it may be destroyed while the routine is
    // suspended; the sequence then goes on without it.
    if (AIBonusIcon* shown = icon.get()) {
        shown->SetCounter(0);
        PlaySound(&SoundDB::enemyBonusFly);
        Transform& t = shown->transform();
        t.SetLocalScale(Vec3::One());
        const TweenPtr pulse = Tweens::ScaleTo(t, Vec3::One() * activateScale, scalePeriod);
        pulse->SetEase(scaleEasy).SetLoops(scaleCount, LoopType::Yoyo);
        auto pulsing = [pulse] { return pulse->IsActive() && !pulse->IsComplete(); };
        co_await WaitWhile(pulsing);
    }

    Vec3 from = kTowardCamera;
    if (AIBonusIcon* shown = icon.get()) {
        // An odd `scaleCount` ends the yoyo at `activateScale`, so the normal size is put back.
        shown->transform().SetLocalScale(Vec3::One());
        from = shown->transform().position() + kTowardCamera;
    }
    PlaySound(&SoundDB::enemyBonusActivate);
    if (AIBonusIcon* shown = icon.get()) shown->SetCounter(-1);
    if (!activatePS.empty()) SFXManager::CreateFX(activatePS, from);
    Ref<GameObject> ray;
    if (!rayPS.empty()) ray = Ref<GameObject>(SFXManager::CreateFX(rayPS, from));
    // Without a ray the flight is skipped and the bonus applies right after the pulse.
    if (GameObject* flying = ray.get()) {
        SFXManager::SetParticleColor(flying, GetColorForBonus(bonus));
        Vec3 to = kTowardCamera;
        if (const BaseLevel* level = BaseLevel::instance.get()) {
            const Vec2 c = level->playZoneRect.center();
            to = Vec3{c.x, c.y, 0} + kTowardCamera;
        }
        const TweenPtr move = Tweens::MoveTo(flying->transform(), to, flyTime);
        move->SetEase(flyEasy);
        auto moving = [move] { return move->IsActive() && !move->IsComplete(); };
        co_await WaitWhile(moving);
    }

    SFXManager::StopAndRelease(ray.get());
    if (bonus == BONUS::ATTACK && GameManager::instance)
        if (const BallInfo* red = GameManager::instance->GetBall(BALL_TYPE::COLOR3_RED))
            SoundManager::Play(red->collapseSound);
    if (AIBonusIcon* shown = icon.get()) shown->SetActive(false);
    // The duel changes last, after the flight; if it is gone by then, the bonus has no effect.
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->ActivateBonus(bonus, false, bonusValue);
}

AIBonusIcon* AIBonuses::GetIcon(BONUS bonus) const {
    // When both slots hold the same kind, the first slot's icon is returned.
    if (bonus != BONUS::NONE && KindOf(1) == bonus) return icon1.get();
    if (bonus != BONUS::NONE && KindOf(2) == bonus) return icon2.get();
    Log::Error("Bonus not valid", this);
    return nullptr;
}

// Takes the colour of the ball type paired with the bonus; white for other kinds, or when the
// GameManager or the ball's info is absent.
Color AIBonuses::GetColorForBonus(BONUS bonus) {
    BALL_TYPE type = BALL_TYPE::NONE;
    switch (bonus) {
    case BONUS::ATTACK:
        type = BALL_TYPE::COLOR3_RED;
        break;
    case BONUS::SHIELD:
        type = BALL_TYPE::COLOR1_BLUE;
        break;
    case BONUS::REFLECT:
        type = BALL_TYPE::COLOR4_YELLOW;
        break;
    case BONUS::POWERUP:
        type = BALL_TYPE::COLOR5_VIOLET;
        break;
    case BONUS::LIFE:
        type = BALL_TYPE::COLOR2_GREEN;
        break;
    default:
        break;
    }
    if (type != BALL_TYPE::NONE && GameManager::instance)
        if (const BallInfo* info = GameManager::instance->GetBall(type)) return info->color;
    return Color{1, 1, 1, 1};
}

} // namespace bd
