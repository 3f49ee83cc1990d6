/*
 * Wraps the level events that need bookkeeping around them or a definite answer when nobody
 * listens. A collapse goes first into the shared PlayStats, then to the begin and end events, and
 * last to the sound and the achievement counter. The query wrappers set a default before listeners
 * run, so the caller gets a usable answer even with none.
 */
#include "level/LogicEvents.h"

#include "duel/DuelComponent.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "level/PlayStats.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/BallInfo.h"

#include <algorithm>

namespace bd {

void LogicEvents::OnCollapseBalls(const BallList& balls, bool is_final_collapse,
                                  BALL_TYPE override_sound_color) {
    if (balls.empty()) return;
    const int n = static_cast<int>(balls.size());
    // Read before the events run, so the statistics and the achievement below judge the same shot.
    const bool playerShot = Ball::last_fire_player_id == 0;

    if (PlayStats* stats = PlayStats::instance) {
        stats->collapseBallsCount += n;
        stats->bestCollapse = std::max(stats->bestCollapse, n);
        if (playerShot) stats->collapseShotCount += 1;
    }

    // Taken before the listeners free the balls.
    BALL_TYPE soundColor = override_sound_color != BALL_TYPE::NONE ? override_sound_color
                           : balls.front()                         ? balls.front()->type
                                                                   : BALL_TYPE::NONE;

    OnCollapseBallsBegin.Raise(balls, is_final_collapse);
    OnCollapseBallsEnd.Raise(balls, is_final_collapse);

    if (GameManager* gm = GameManager::instance.get())
        if (BallInfo* info = gm->GetBall(soundColor)) SoundManager::Play(info->collapseSound);

    if (playerShot && DuelComponent::instance) AchievementManager::Send(Achieve::EVENT::COLLAPSE_COUNT, n);
}

void LogicEvents::OnLevelComboChange(int combo_factor) {
    if (PlayStats* stats = PlayStats::instance) stats->bestCombo = std::max(stats->bestCombo, combo_factor);
}

bool LogicEvents::IsCanRocketFireOnClickAt(float screen_x, float screen_y) {
    // The answer travels by reference through a void event: each listener receives the value the
    // previous one left.
    bool mayFire = true;
    if (OnRequestFireFromClick.HasListeners()) OnRequestFireFromClick.Raise(screen_x, screen_y, mayFire);
    return mayFire;
}

bool LogicEvents::RaiseBallTryInsert(Ball* ball, Ball* with, int player_id, bool& is_matched) {
    // Cleared first so that the caller's old value does not survive when no listener writes it.
    is_matched = false;
    return OnBallTryInsert.RaiseOr(false, ball, with, player_id, is_matched);
}

BALL_TYPE LogicEvents::RaiseOverrideRocketBallGenerate() {
    return OnOverrideRocketBallGenerate.RaiseOr(BALL_TYPE::NONE);
}

} // namespace bd
