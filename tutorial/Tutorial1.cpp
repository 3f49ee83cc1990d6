/*
 * Runs a lesson as one routine: the player first drags the launcher, then aims at two red balls
 * and shoots, and then hits the enemy. Main awaits DragLesson and TargetLesson in turn. They share
 * the launcher, whose disableFlags decide what the player may do at each stage, and twoRedBalls,
 * the pair being pointed at, which helper methods check, replace and follow as the chain rolls.
 * Each way out of a lesson has to set the flags back to NONE, or the launcher stays restricted.
 */
#include "tutorial/Tutorial1.h"

#include "duel/DuelComponent.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "level/Rocket.h"
#include "level/RocketPointer.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tutorial/ReachForecast.h"
#include "tutorial/TutorialTooltip.h"

#include <algorithm>

namespace bd {

void Tutorial1::Awake() {
    TutorialBase::Awake();
    if (!JoyManager::IsJoyConnected()) {
        SetShown(joyObject1, false);
        SetShown(joyObject2, false);
    }
    // These objects start hidden, and the lessons show them when their stage comes.
    for (const Ref<GameObject>* go : {&remoteObject1, &remoteObject2, &remoteRuriObject1, &remoteRuriObject2,
                                      &dragShowObjects, &fireZoneHighlight})
        SetShown(*go, false);
    SetShown(targetTooltip, false);
    SetShown(fireTooltip, false);
    SetShown(enemyLifeTooltip, false);
}

void Tutorial1::Start() {
    StartRoutine(Main());
}

Routine Tutorial1::Main() {
    co_await WaitPlayStart();
    rocket = PlayerRocket();
    // Swap and fire are locked before the next wait, so no shot comes before the drag lesson.
    if (Rocket* r = rocket.get()) r->disableFlags = DISABLE_FLAGS::SWAP | DISABLE_FLAGS::FIRE;
    co_await WaitTrainsStays();
    Begin();
    co_await DragLesson();
    co_await TargetLesson();
    End();
}

Routine Tutorial1::DragLesson() {
    // The drag hints stand around the launcher wherever the level put it.
    if (GameObject* show = dragShowObjects.get(); show && rocket) {
        Vec3 p = show->transform().position();
        p.x = rocket->transform().position().x;
        show->transform().SetPosition(p);
    }
    KeepClear(dragTooltip, {dragZoneHighlight, handSprite});
    SetShown(dragShowObjects, true);
    if (JoyManager::IsPadLastInput()) {
        SetShown(handSprite, false);
        SetShown(mouseSprite, false);
        UseGamepadText(dragTooltip);
    } else {
        SetShown(mouseSprite, false);
        Sway(handSprite, Vec3{handShakeLength, 0, 0}, handShakePeriod, handShakeEase);
    }
    Rocket* r = rocket.get();
    if (r) r->disableFlags = DISABLE_FLAGS::SWAP | DISABLE_FLAGS::FIRE;
    float lastX = r ? r->transform().position().x : 0;
    // Distance moved each way since the last counted drag. The two sums grow separately and do not
    // cancel out, so small moves to and fro add to both.
    float toSmaller = 0;
    float toGreater = 0;
    int lastDir = 0; // -1 towards smaller x, +1 towards greater x
    drags_ = 0;
    for (;;) {
        // Tested before anything else, so a dragCount of zero or less ends the lesson without a
        // drag. The flags are released only after the pause.
        if (drags_ >= dragCount) {
            SetShown(dragShowObjects, false);
            if (afterDragPause > 0) co_await WaitForSeconds{afterDragPause};
            if (Rocket* now = rocket.get()) now->disableFlags = DISABLE_FLAGS::NONE;
            co_return;
        }
        // A drag counts only when its direction differs from the last counted one. With dragLength
        // 2, moving 2.5 towards smaller x counts once; going on the same way adds nothing, and
        // more than 2 back counts the next.
        if (toSmaller > static_cast<float>(dragLength) && lastDir != -1) {
            ++drags_;
            toSmaller = toGreater = 0;
            lastDir = -1;
        }
        if (toGreater > static_cast<float>(dragLength) && lastDir != 1) {
            ++drags_;
            toSmaller = toGreater = 0;
            lastDir = 1;
        }
        if (const Rocket* now = rocket.get()) {
            const float x = now->transform().position().x;
            // Positive when x has become smaller. A move of -0.3 therefore adds 0.3 to toGreater
            // through the subtraction.
            const float move = lastX - x;
            lastX = x;
            if (move > 0) toSmaller += move;
            if (move < 0) toGreater -= move;
        }
        co_await NextFrame{};
    }
}

bool Tutorial1::AimedAndReleased() const {
    const Rocket* r = rocket.get();
    const RocketPointer* pointer = r ? r->rocketPointer.get() : nullptr;
    // Without a launcher or pointer there is nothing to aim with; returning true lets the loop in
    // TargetLesson end instead of waiting forever.
    if (!pointer) return true;
    const Ball* hit = pointer->GetCurrentHitBall();
    bool onRed = false;
    for (const BallRef& b : twoRedBalls)
        onRed |= hit && b.get() == hit;
    const bool held = Input::touchCount() > 0 || Input::GetMouseButton(0) || InputManager::IsFire1Down() ||
                      InputManager::IsJoyX3ButtonDown();
    // Both halves are needed: the pointer's line meets a ball of the pair, and no touch, mouse
    // button or fire button is held. Sweeping across the pair with the button down does not end
    // the aiming stage.
    return onRed && !held;
}

// Both balls must still exist, but one that the finder marks as available is enough.
bool Tutorial1::PairInReach() const {
    bool both = true;
    for (const BallRef& b : twoRedBalls)
        both &= b && !b->IsDestroying();
    if (!both) return false;
    for (const BestBallFinder::BallPtrs& chain : BestBallFinder::CalcBallsVisibility(true))
        for (const BestBallFinder::BallPtr& entry : chain)
            for (const BallRef& b : twoRedBalls)
                if (entry.is_avaliabale && entry.ball.get() == b.get()) return true;
    return false;
}

// Gathers the pairs of neighbouring reds in the visible chains and takes the one forecast to stay
// in reach longest: 3 s beats 2.5 s even if it lies farther from the centre. Distance decides only
// between equal times, which is common as the forecast stops at sightSeconds.
std::vector<BallRef> Tutorial1::ChoosePair(float sightSeconds) {
    std::vector<BallsSeq> pairs;
    for (const BestBallFinder::BallPtrs& chain : BestBallFinder::CalcBallsVisibility(true))
        CollectBalls(chain, BALL_TYPE::COLOR3_RED, BONUS_TYPE::NONE, 2, pairs);
    const BallsSeq* best = nullptr;
    // Starting below zero lets a pair with a forecast of 0 seconds be chosen when there is nothing
    // better.
    float bestSeconds = -1;
    for (const BallsSeq& pair : pairs) {
        const float seconds = ReachForecast::SecondsInReach(pair.balls, sightSeconds);
        if (seconds > bestSeconds || (seconds == bestSeconds && pair.distToCenter < best->distToCenter)) {
            best = &pair;
            bestSeconds = seconds;
        }
    }
    // The balls are copied out because best points into the local list.
    return best ? best->balls : std::vector<BallRef>{};
}

// One lost ball is enough to give up the pair.
bool Tutorial1::PairGone() const {
    return std::any_of(twoRedBalls.begin(), twoRedBalls.end(),
                       [](const BallRef& b) { return !b || b->IsDestroying(); });
}

// Swaps the loaded ball for a red one if it has another colour. An empty launcher is left alone,
// so callers repeat this each frame to catch the next ball loaded.
void Tutorial1::HoldRed() {
    Rocket* r = rocket.get();
    const Ball* held = r ? r->cur_ball.get() : nullptr;
    if (!held || held->type == BALL_TYPE::COLOR3_RED) return;
    if (Ball* red = Ball::Create(BALL_TYPE::COLOR3_RED)) r->SetFirstBall(red);
}

int Tutorial1::ShotCount() {
    const DuelComponent* duel = Duel();
    return duel ? duel->shootCounter() : 0;
}

// Replaces the tooltip's list of objects to stay clear of, and adds the launcher whenever there is
// one.
void Tutorial1::KeepClear(const Ref<TutorialTooltip>& tip, std::vector<Ref<GameObject>> objects) const {
    TutorialTooltip* t = tip.get();
    if (!t) return;
    if (const Rocket* r = rocket.get()) objects.emplace_back(r->gameObject());
    t->keepClear = std::move(objects);
}

// Puts the launcher and the fire zone under the pair's mean x. Once either ball is gone nothing
// moves, so the launcher keeps its last place.
void Tutorial1::FollowPair() {
    for (const BallRef& b : twoRedBalls)
        if (!b || b->IsDestroying()) return;
    const float x = MeanPosition(twoRedBalls).x;
    if (Rocket* r = rocket.get()) {
        Vec3 p = r->transform().position();
        p.x = x;
        r->transform().SetPosition(p);
        // The cursor target moves along with the launcher, so that the two do not disagree about
        // where it should be.
        r->targetCursorPos.x = x;
    }
    if (GameObject* zone = fireZoneHighlight.get()) {
        Vec3 p = zone->transform().position();
        p.x = x;
        zone->transform().SetPosition(p);
    }
}

Routine Tutorial1::TargetLesson() {
    if (Rocket* r = rocket.get()) r->disableFlags = DISABLE_FLAGS::SWAP | DISABLE_FLAGS::FIRE;
    twoRedBalls = ChoosePair(pairSightSeconds);
    // With no pair to show, the lesson is skipped and the launcher is given back to the player.
    if (twoRedBalls.empty()) {
        Log::Warning("Not found two red balls", this);
        if (Rocket* r = rocket.get()) r->disableFlags = DISABLE_FLAGS::NONE;
        co_return;
    }
    for (const BallRef& b : twoRedBalls)
        PutHighlight(ballHighlightPrefab, b.get());
    Vec3 centre = MeanPosition(twoRedBalls);
    ShowTooltipAt(targetTooltip, centre);

    // The pair is kept while the chain rolls; only when it is gone does the lesson point at another.
    float outOfReach = 0;
    while (!AimedAndReleased()) {
        HoldRed();
        // Counts unbroken time out of reach. With pairLostSeconds at 1, 0.4 s out followed by one
        // frame in reach starts again from 0.
        outOfReach = PairInReach() ? 0 : outOfReach + Time::deltaTime;
        // A destroyed ball triggers a new choice at once, while being out of reach must first last
        // pairLostSeconds. If no other pair is found, the old one stays and the search is repeated
        // next frame.
        if (PairGone() || outOfReach >= pairLostSeconds) {
            std::vector<BallRef> again = ChoosePair(pairSightSeconds);
            if (!again.empty()) {
                // The old highlights come off before the list is replaced, as afterwards the old
                // balls are no longer known here.
                for (const BallRef& b : twoRedBalls)
                    HideHighlightSprite(b.get());
                twoRedBalls = std::move(again);
                for (const BallRef& b : twoRedBalls)
                    PutHighlight(ballHighlightPrefab, b.get());
                centre = MeanPosition(twoRedBalls);
                ShowTooltipAt(targetTooltip, centre);
                outOfReach = 0;
            }
        }
        co_await NextFrame{};
    }
    // The pair has rolled on since it was shown: the launcher goes under it as it is now.
    centre = MeanPosition(twoRedBalls);

    if (Rocket* r = rocket.get()) {
        // The locks change over: firing is now allowed, while dragging is blocked because the
        // routine itself places the launcher from here on.
        r->disableFlags = DISABLE_FLAGS::DRAG | DISABLE_FLAGS::SWAP;
        Vec3 p = r->transform().position();
        p.x = centre.x;
        r->transform().SetPosition(p);
        r->targetCursorPos.x = centre.x;
    }
    SetShown(targetTooltip, false);
    SetShown(fireHandSprite, true);
    SetShown(fireMouseSprite, false);
    SetShown(fireZoneHighlight, true);
    if (GameObject* zone = fireZoneHighlight.get()) {
        Vec3 p = zone->transform().position();
        p.x = centre.x;
        zone->transform().SetPosition(p);
    }
    // The key gets its gamepad form before the tooltip's first show fits the text.
    if (JoyManager::IsPadLastInput()) {
        UseGamepadText(fireTooltip);
        SetShown(fireHandSprite, false);
        SetShown(fireMouseSprite, false);
    }
    // The figure is optional: an empty name skips the search and leaves a null entry in the list.
    GameObject* figure = playerFigureName.empty() ? nullptr : World::Find(playerFigureName);
    KeepClear(fireTooltip, {fireZoneHighlight, Ref<GameObject>(figure)});
    SetShown(fireTooltip, true);
    // Until the shot the launcher stays under the pair as the chain rolls, so the shot still hits it.
    for (const int noted = ShotCount(); ShotCount() == noted; co_await NextFrame{}) {
        HoldRed();
        FollowPair();
    }
    // The fire tooltip and zone stay up for one more second after the shot.
    co_await WaitForSeconds{1};

    SetShown(fireTooltip, false);
    SetShown(fireZoneHighlight, false);
    // All controls are free again before the wait for a hit, so the player can go on shooting if
    // the first shot does not hit the enemy.
    if (Rocket* r = rocket.get()) r->disableFlags = DISABLE_FLAGS::NONE;
    co_await WaitHitEnemy();

    // The life tooltip points at the enemy's avatar; without a duel, panel or icon it falls back
    // to the origin.
    Vec3 avatar = Vec3::Zero();
    if (const DuelComponent* d = Duel(); d && d->guiPanel)
        if (const AvatarIcon* icon = d->guiPanel->enemyGui.avatar.get())
            avatar = icon->transform().position();
    ShowTooltipAt(enemyLifeTooltip, avatar);
    // This second wait keeps the life tooltip up until the enemy is hit again, which ends the
    // lesson.
    co_await WaitHitEnemy();
    SetShown(enemyLifeTooltip, false);
}

} // namespace bd
