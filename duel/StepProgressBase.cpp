/*
 * Counts down a side's network turn and ends the turn when the time runs out. StartProgress sets
 * `timer`; Update draws it, switches to the danger look and, once the value is below 0, waits for
 * the rocket to be ready. It then zeroes the duel's shots and starts EndTurnAfterSpells, which
 * holds back the turn's end until no spell sequence is running.
 */
#include "duel/StepProgressBase.h"

#include "duel/DuelComponent.h"
#include "duel/SpellInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "screens/states/States.h"

#include <cmath>
#include <string>

namespace bd {

namespace {

float StepSeconds() {
    return GamePrefs::instance()->NET_STEP_TIMER;
}

bool NetMessageShows(const char* key) {
    return States::net_message.is_current() && States::net_message.message == key;
}

} // namespace

void StepProgressBase::Start() {
    if (!States::net_levels.TimePressing) {
        World::Destroy(gameObject());
        return;
    }
    StartRoutine(SetUp());
}

Routine StepProgressBase::SetUp() {
    co_await NextFrame{};
    SetInstance(true);
    Hide();
}

void StepProgressBase::Show() {
    gameObject()->SetActive(true);
    ShowBlinker(false);
}

void StepProgressBase::Hide() {
    gameObject()->SetActive(false);
    blink = false;
    timer = 0;
}

void StepProgressBase::StopProgress() {
    blink = false;
    timer = 0;
}

void StepProgressBase::StartProgress(float addtime) {
    blink = false;
    ShowBlinker(false);
    SetNumberColors(false);
    if (RocketManager::IsInstanced()) rocket = RocketManager::instance()->GetRocket(IsPlayerSide());
    if (!IsPlayerSide()) Log::Info("START ENEMY TIMER!!!!!!!!!!!!!11", this);
    // An extension keeps the time left: 4 s left and an `addtime` of 10 give 14 s. When the timer
    // is idle or has run out, `addtime` is ignored and a full turn starts.
    if (addtime > 0 && timer > 0) {
        timer += addtime;
        return;
    }
    const DuelComponent* duel = DuelComponent::instance.get();
    const int shots = duel ? duel->shootCounter() : 0;
    // No shots, or no duel, still gives one shot's time: at 15 s per shot, 3 shots give 45 s and 0
    // shots give 15 s.
    timer = shots == 0 ? StepSeconds() : StepSeconds() * static_cast<float>(shots);
}

void StepProgressBase::Update() {
    if (States::net_create_game.is_current() || States::duel_start_info.is_current() ||
        NetMessageShows("NET_PAUSE"))
        return;
    if (NetMessageShows("NET_GAMER_EXIT")) {
        blink = false;
        timer = 0;
        return;
    }
    if (timer > 0) {
        SetNumber(std::to_string(static_cast<int>(std::trunc(timer))).c_str());
        timer -= Time::unscaledDeltaTime;
        const float total = StepSeconds();
        // Measured against one shot's time, not the whole turn: at 20 s per shot and a blink
        // percent of 25, the danger look starts below 5 s even if the turn began with 60 s.
        if (total > 0 && timer * 100 / total < GamePrefs::instance()->NET_TIMER_BLINK_PERCENT) {
            if (!blink) {
                blink = true;
                SetNumberColors(true);
                if (IsPlayerSide()) ShowBlinker(true);
            }
            const int whole = static_cast<int>(std::trunc(timer));
            if (whole != oldTime) {
                oldTime = whole;
                // At the player's own sound volume and mute.
                if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->timerEnd);
            }
        }
        // Exactly 0 means idle, so a countdown that lands on it is moved to -1 to count as run
        // out.
        if (timer == 0) {
            SetNumber("");
            timer = -1;
        }
        if (timer > 0) return;
    }
    if (timer < 0) {
        const Rocket* side = rocket.get();
        // Tried again each frame, with `timer` left negative, until the rocket is ready; without a
        // rocket the turn is not ended here.
        if (!side || !side->IsReadyFire()) return;
        SetNumber("");
        blink = false;
        // Back to idle before the routine starts, so that the next frame can't start it again.
        timer = 0;
        if (DuelComponent* duel = DuelComponent::instance.get()) duel->SetShootCounter(0);
        Log::Info(IsPlayerSide() ? "Many Time Repeats On Player?" : "Many Time Repeats On Enemy?", this);
        StartRoutine(EndTurnAfterSpells());
    }
}

Routine StepProgressBase::EndTurnAfterSpells() {
    co_await WaitUntil([] {
        const DuelComponent* duel = DuelComponent::instance.get();
        const SpellInstance* spells = duel ? duel->GetSpellInstance() : nullptr;
        return !spells || spells->spells_count <= 0;
    });
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->OnTurnFinish();
}

void StepProgressBase::SetNumberColors(bool danger) {
    if (SpriteText* number = numberTimer.get()) {
        number->topColor = danger ? numColorDangerTop : numColorTop;
        number->bottomColor = danger ? numColorDangerBot : numColorBot;
    }
}

void StepProgressBase::ShowBlinker(bool on) {
    if (Sprite* marker = blinker.get()) marker->SetEnabled(on);
}

void StepProgressBase::SetNumber(const char* text) {
    if (SpriteText* number = numberTimer.get()) number->text = text;
}

} // namespace bd
