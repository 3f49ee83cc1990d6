/*
 * Teaches healing with green balls, then the stars bar, then the extra shot. The health part
 * repeats hint, shot and settling until life is higher than it was before the shot. StarsLesson
 * then waits for the player's turn and the opponent's turn to end, and AddBallLesson waits until
 * the player is given a ball.
 */
#include "tutorial/Tutorial3.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/BaseLevel.h"
#include "level/Rocket.h"
#include "map/hud/StarsProgress.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial3::Awake() {
    TutorialBase::Awake();
    SetShown(healthTooltip, false);
}

void Tutorial3::Start() {
    dc = Duel();
    StartRoutine(Main());
}

bool Tutorial3::IsCanShowHealthTooltip() const {
    const DuelComponent* d = dc.get();
    // A life_k1 of 1 or more counts as unhurt: 1 blocks the hint, while 0.8 goes on to the turn
    // and ball check.
    if (!d || !d->system || d->system->player.life_k1() >= 1) return false;
    return PlayerTurnHolding(d, rocket.get(), BALL_TYPE::COLOR2_GREEN);
}

Routine Tutorial3::WaitHealthCondition() {
    co_await WaitPairToShow(
        BALL_TYPE::COLOR2_GREEN, [this] { return IsCanShowHealthTooltip(); }, twoGreenBalls);
}

Routine Tutorial3::Main() {
    co_await WaitPlayStart();
    rocket = PlayerRocket();
    Begin();
    for (;;) {
        co_await WaitHealthCondition();
        ShowBallsAndTooltip(healthTooltip, twoGreenBalls, ballHighlightPrefab);
        // Noted before the shot and compared after spells settle: from 40, a later 45 ends the
        // loop, while 40 or less brings the hint back.
        const int noted = dc && dc->system ? dc->system->player.rpg_params.life : 0;
        co_await WaitPlayerShoot(waitAfterShoot);
        HideBallsAndTooltip(healthTooltip, twoGreenBalls);
        co_await WaitTrainsStays();
        co_await WaitSpells();
        if (dc && dc->system && dc->system->player.rpg_params.life > noted) break;
    }
    co_await StarsLesson();
    co_await AddBallLesson();
    End();
}

Routine Tutorial3::StarsLesson() {
    co_await WaitTurnEndBy(true);
    co_await WaitTurnEndBy(false);
    // Stays at the origin when the level or its stars bar is absent.
    Vec3 at = Vec3::Zero();
    if (const BaseLevel* level = BaseLevel::instance.get(); level && level->starsProgress)
        at = level->starsProgress->transform().position();
    ShowTooltipAt(stepProgress, at);
    co_await WaitPlayerShoot(waitAfterShoot);
    SetShown(stepProgress, false);
}

Routine Tutorial3::AddBallLesson() {
    co_await WaitPlayerGotBall();
    SetShown(stepAddBall, true);
    if (TutorialTooltip* t = stepAddBall.get()) t->UpdateWindowPosAndSize();
    co_await WaitPauseAndClick(addBallShowTime);
    SetShown(stepAddBall, false);
}

} // namespace bd
