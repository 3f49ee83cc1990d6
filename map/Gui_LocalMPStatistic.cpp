/*
 * Compares both players of a local two-player game, one counter per row, and offers a replay or
 * the way out. The counters come from the local_mp_Statistic state and are turned into text once,
 * when the base start calls FillLines. Replay and exit share left_, so only the first of them
 * takes effect.
 */
#include "map/Gui_LocalMPStatistic.h"

#include "duel/StepProgress.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "level/BaseLevel.h"
#include "map/SpecialLevels.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

int PlayedNetLevel(const BaseLevel* level) {
    // The level object may be gone; the number last loaded then stands in. Numbers below the
    // offset are returned unchanged.
    const int n = level ? level->level_state.level_num : States::play_level.loadLevelNum;
    return n >= SpecialLevels::netLevelsOffset ? n - SpecialLevels::netLevelsOffset : n;
}

std::string Pair(int p1, int p2) {
    // The first player's value stands on the left: 3 and 5 give "3 : 5".
    return std::to_string(p1) + " : " + std::to_string(p2);
}

} // namespace

void Gui_LocalMPStatistic::Start() {
    // The timer object is optional, so a missing one is simply passed over.
    if (StepProgress* timer = StepProgress::instance.get()) timer->StopProgress();
    exitButton.InitUpdate();
    Gui_LevelResult::Start();
}

void Gui_LocalMPStatistic::FillLines() {
    const State_LocalMPStatistic& s = States::local_mp_Statistic;
    lines = {
        {"STAT_SHOTS", Pair(s.CountShootP1, s.CountShootP2)},
        {"STAT_DAMAGE", Pair(s.DamageP1, s.DamageP2)},
        {"STAT_HEAL", Pair(s.HealP1, s.HealP2)},
        {"STAT_AMPLIFY", Pair(s.AmplifyP1, s.AmplifyP2)},
        {"STAT_REFLECT", Pair(s.ReflectDamageP1, s.ReflectDamageP2)},
        {"STAT_DEFENSE", Pair(s.DeffenseP1, s.DeffenseP2)},
        {"STAT_COMBO", Pair(s.CountComboP1, s.CountComboP2)},
    };
}

void Gui_LocalMPStatistic::OnContinue() {
    if (left_) return;
    left_ = true;
    States::play_level.StartNetLevel(PlayedNetLevel(States::local_mp_Statistic.level.get()));
}

void Gui_LocalMPStatistic::OnEscape() {
    if (left_) return;
    left_ = true;
    if (States::local_mp_Statistic.is_current()) States::root.PopState();
}

void Gui_LocalMPStatistic::OnClientRect() {
    if (DrawLinesAndButton(continueButton, "Replay")) {
        Continue();
        // The exit button is skipped in a pass that starts a replay.
        return;
    }
    exitButton.Draw();
    if (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit"))) OnEscape();
}

} // namespace bd
