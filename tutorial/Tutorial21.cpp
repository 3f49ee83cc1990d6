/*
 * Points at one ball and ends after the player's next shot, whatever that shot hits. The search
 * runs only when the trains are still and it is the player's turn, and it repeats until a ball is
 * found.
 */
#include "tutorial/Tutorial21.h"

#include "duel/DuelComponent.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tutorial/TutorialTooltip.h"

#include <vector>

namespace bd {

void Tutorial21::Awake() {
    TutorialBase::Awake();
    SetShown(ballTooltip, false);
}

void Tutorial21::Start() {
    dc = Duel();
    StartRoutine(Main());
}

Routine Tutorial21::WaitTargetCondition() {
    for (;;) {
        co_await WaitTrainsStays();
        if (dc && dc->is_current_player) {
            const std::vector<BallRef> found = FindBallsByColor(ballType, bonusType, 1);
            if (!found.empty()) {
                targetBall = found.front();
                co_return;
            }
        }
        co_await NextFrame{};
    }
}

Routine Tutorial21::Main() {
    co_await WaitPlayStart();
    Begin();
    co_await WaitTargetCondition();
    // The same list goes to the show and hide calls, so both work on the same ball.
    const std::vector<BallRef> one{targetBall};
    ShowBallsAndTooltip(ballTooltip, one, ballHighlightPrefab);
    co_await WaitPlayerShoot(waitAfterShoot);
    HideBallsAndTooltip(ballTooltip, one);
    End();
}

} // namespace bd
