/*
 * Follows chains of collapses from logic events and passes them on to listeners. The begin event
 * stores ball positions, then the end event raises the counts, notifies OnNextCollapse, commits
 * the chain if the collapse was final and shows the combo. Update commits chains that stop without
 * a final collapse. Two counters run side by side: collapseCounter returns to 0 on commit, while
 * the static _collapseCounter lasts until Update so that the combo display can still read it.
 */
#include "road/NestedCollapseWatcher.h"

#include "duel/DuelComponent.h"
#include "duel/SpellInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "level/LogicEvents.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/TrainManager.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

int NestedCollapseWatcher::_collapseCounter = 0;

namespace {

SpellInstance* FindSpellInstance() {
    return World::FindObjectOfType<SpellInstance>();
}

bool DebugBuild() {
    return Platform::Build().debugBuild;
}

} // namespace

void NestedCollapseWatcher::Awake() {
    SI = Ref<SpellInstance>(FindSpellInstance());
    if (GameObject* duel = World::Find("DUEL")) DC = Ref<DuelComponent>(duel->GetComponent<DuelComponent>());
    subscriptions_.push_back(LogicEvents::OnCollapseBallsBegin.Add(
        [this](const LogicEvents::BallList& balls, bool final) { OnCollapseBallsBegin(balls, final); }));
    subscriptions_.push_back(LogicEvents::OnCollapseBallsEnd.Add(
        [this](const LogicEvents::BallList& balls, bool final) { OnCollapseBalls(balls, final); }));
    subscriptions_.push_back(
        LogicEvents::OnBallFired.Add([this](Ball* ball, bool player) { OnBallFired(ball, player); }));
}

void NestedCollapseWatcher::OnDestroy() {
    // Dropping the subscriptions detaches the handlers, which capture this object.
    subscriptions_.clear();
}

void NestedCollapseWatcher::ResetCounter() {
    collapseCounter = 0;
    balls_collapsed = 0;
}

void NestedCollapseWatcher::OnBallInsertionStart(Ball* /*ball*/, bool /*is_match_insertion*/,
                                                 bool is_player_ball) {
    ResetCounter();
    last_fire_is_player = is_player_ball;
}

void NestedCollapseWatcher::OnBallFired(Ball* /*ball*/, bool player) {
    last_fire_is_player = player;
}

void NestedCollapseWatcher::OnCollapseBallsBegin(const std::vector<Ball*>& balls, bool /*is_final*/) {
    lastCollapsePositions.clear();
    lastCollapsePositions.reserve(balls.size());
    // Null entries are skipped, so there can be fewer positions than balls.
    for (const Ball* b : balls)
        if (b) lastCollapsePositions.push_back(b->transform().position());
}

void NestedCollapseWatcher::OnCollapseBalls(const std::vector<Ball*>& balls, bool is_final) {
    balls_collapsed += static_cast<int>(balls.size());
    collapseCounter += 1;
    _collapseCounter += 1;
    // Listeners hear of the collapse before any commit, so the final collapse of a chain reaches
    // OnNextCollapse first and OnCollapseEnd second.
    OnNextCollapse.Raise(collapseCounter, last_fire_is_player, balls_collapsed);
    if (is_final) CommitCollapseCounting();
    // Runs after the commit on purpose of order: collapseCounter may already be 0 here, but
    // _collapseCounter still holds the chain's length.
    ShowCombo();
}

void NestedCollapseWatcher::CommitCollapseCounting() {
    // The event must be raised before the counts are cleared, as they are its arguments. The
    // achievement is sent only for the player's shots and only with a live duel component.
    OnCollapseEnd.Raise(collapseCounter, last_fire_is_player, balls_collapsed);
    if (last_fire_is_player && DC.alive())
        AchievementManager::Send(Achieve::EVENT::NESTEDCOLLAPSE_COUNT, collapseCounter);
    collapseCounter = 0;
    balls_collapsed = 0;
}

void NestedCollapseWatcher::Update() {
    if (collapseCounter <= 0) {
        // Between chains both one-time icon flags are armed again, ready for the next combo.
        bl_1 = true;
        bl_2 = true;
        _collapseCounter = 0;
    } else if (TrainManager::instance && !TrainManager::instance->IsCanMatchCollapse()) {
        // The chain ended without a final collapse.
        CommitCollapseCounting();
    }
    // is_player is refreshed in ShowCombo, so this uses the side seen at the latest collapse.
    if (!is_player) _collapseCounter = 0;
}

void NestedCollapseWatcher::ShowComboIcon(Vec3 position) {
    if (DebugBuild()) Log::Info("--------------------------");
    // The third collapse passes 1, the fourth 2 and the fifth 3.
    if (SpellInstance* si = SI.get()) si->ActivateComboShots(true, _collapseCounter - 2, position);
}

void NestedCollapseWatcher::ShowCombo() {
    if (!SI.alive()) SI = Ref<SpellInstance>(FindSpellInstance());
    if (DuelComponent* dc = DC.get()) is_player = dc->is_current_player;
    if (DebugBuild())
        Log::Info("--------------------------collapseCounter " + std::to_string(collapseCounter));

    if (is_player && _collapseCounter > 0 && SI.alive() && !lastCollapsePositions.empty()) {
        // The icon appears at the middle recorded ball: index 2 for five balls, and also for four.
        const Vec3 p = lastCollapsePositions[lastCollapsePositions.size() / 2];
        // The third collapse uses up bl_1 and counts one combo in the statistics; the fourth uses
        // up bl_2. From the fifth on no flag is needed, and each collapse shows an icon.
        if (_collapseCounter > 2 && bl_1) {
            const DuelComponent* dc = DC.get();
            if (!dc || dc->is_current_player)
                States::local_mp_Statistic.CountComboP1 += 1;
            else
                States::local_mp_Statistic.CountComboP2 += 1;
            bl_1 = false;
            ShowComboIcon(p);
        }
        if (_collapseCounter > 3 && bl_2) {
            bl_2 = false;
            ShowComboIcon(p);
        }
        if (_collapseCounter > 4) ShowComboIcon(p);
    }

    if (DebugBuild())
        Log::Info(std::string("Is Player?:") + (is_player ? "True" : "False") +
                  " DuelComponent:" + (DC.alive() ? "True" : "False") + " SpellInstance" +
                  (SI.alive() ? "True" : "False") + " _collapseCounter" + std::to_string(_collapseCounter));
}

} // namespace bd
