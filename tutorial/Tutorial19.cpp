/*
 * Repeats a pair hint until a collapse of the taught colour is seen. A round waits for the
 * player's turn with a matching ball, listens for collapses, shows the hint and lets the shot, the
 * trains and the spells play out. The event handler only sets a flag, and Main reads it at the end
 * of the round.
 */
#include "tutorial/Tutorial19.h"

#include "duel/DuelComponent.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial19::Awake() {
    TutorialBase::Awake();
    SetShown(ballTooltip, false);
}

void Tutorial19::Start() {
    dc = Duel();
    StartRoutine(Main());
}

void Tutorial19::OnDestroy() {
    TutorialBase::OnDestroy();
    // The handler captures this, so the subscription must not outlive the object.
    collapseSub_.Reset();
}

bool Tutorial19::IsCanShowBallsTooltip() const {
    return PlayerTurnHolding(dc.get(), rocket.get(), ballType);
}

void Tutorial19::OnCollapseBalls(const std::vector<Ball*>& list, bool /*is_final_collapse*/) {
    if (!list.empty() && list.front() && list.front()->type == ballType) needBallCollapsed = true;
}

Routine Tutorial19::WaitTargetCondition() {
    co_await WaitPairToShow(
        ballType, [this] { return IsCanShowBallsTooltip(); }, twoBalls);
}

Routine Tutorial19::Main() {
    co_await WaitPlayStart();
    rocket = PlayerRocket();
    Begin();
    for (;;) {
        co_await WaitTargetCondition();
        // Cleared before subscribing, so a collapse from an earlier round cannot end the lesson.
        needBallCollapsed = false;
        collapseSub_ = LogicEvents::OnCollapseBallsBegin.Add(
            [this](const std::vector<Ball*>& list, bool is_final) { OnCollapseBalls(list, is_final); });
        ShowBallsAndTooltip(ballTooltip, twoBalls, ballHighlightPrefab);
        co_await WaitPlayerShoot(waitAfterShoot);
        HideBallsAndTooltip(ballTooltip, twoBalls);
        co_await WaitTrainsStays();
        co_await WaitSpells();
        // Dropped after trains and spells settle, so a collapse late in the round still counts.
        collapseSub_.Reset();
        if (needBallCollapsed) break;
    }
    End();
}

} // namespace bd
