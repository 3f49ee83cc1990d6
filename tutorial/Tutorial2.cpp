/*
 * Runs the swap lesson and then, unless showOnlySwapTutor is set, the shots-counter lesson.
 * Control over the player goes through the launcher's disableFlags: firing is blocked once play
 * starts, dragging too while the launcher slides to x = 0 and swaps are counted, and both are
 * freed when the swaps are done. The launcher can disappear during a wait, so its reference is
 * checked again afterwards.
 */
#include "tutorial/Tutorial2.h"

#include "duel/DuelComponent.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "level/Rocket.h"
#include "profile/Profile.h"
#include "tutorial/TutorialTooltip.h"

#include <cmath>

namespace bd {

void Tutorial2::Awake() {
    // A swap lesson the player has not yet put to use comes back.
    if (showOnlySwapTutor && Profile::current && !Profile::current->swap_used)
        if (GameManager* gm = GameManager::instance.get()) gm->ResetTutorialShowed(tutorialID);
    TutorialBase::Awake();
    SetShown(remoteObject1, false);
    if (!JoyManager::IsJoyConnected()) SetShown(joyObject1, false);
    for (const Ref<GameObject>* go :
         {&joyObjectXBOX, &joyObjectPS4, &remoteObjectRuri, &handSprite, &ballChangeZone})
        SetShown(*go, false);
    SetShown(ballChangeTooltip, false);
    SetShown(stepCountTooltip, false);
}

void Tutorial2::Start() {
    StartRoutine(Main());
}

Routine Tutorial2::Main() {
    co_await WaitPlayStart();
    rocket = PlayerRocket();
    if (Rocket* r = rocket.get()) r->disableFlags = DISABLE_FLAGS::FIRE;
    // An object already being destroyed counts as gone. Firing stays blocked during this wait.
    co_await WaitWhile{[this] { return waitDieGO.alive() && !waitDieGO->IsDestroying(); }};
    co_await WaitAvaliableShoots(true);
    co_await WaitTrainsStays();
    Begin();
    co_await SwapLesson();
    if (!showOnlySwapTutor) co_await StepCountLesson();
    End();
}

Routine Tutorial2::SwapLesson() {
    Rocket* r = rocket.get();
    if (r) {
        r->disableFlags = DISABLE_FLAGS::DRAG | DISABLE_FLAGS::FIRE;
        Vec3 to = r->transform().position();
        const float distance = std::fabs(to.x);
        to.x = 0;
        // The tween time is distance over speed: from x = -3 at speed 1.5 it takes 2 seconds. A
        // zero distance or a speed of 0 or less skips the tween, which also avoids a division by
        // zero.
        if (distance > 0 && speedToX0 > 0) {
            Tweens::MoveTo(r->transform(), to, distance / speedToX0)->SetEase(easeToX0);
            co_await WaitWhile{[this] { return rocket.alive() && Tweens::IsTweening(&rocket->transform()); }};
        }
        // Fetched again because the launcher may have gone during the tween. The exact end
        // position is set whether or not a tween ran.
        if (Rocket* now = rocket.get()) {
            now->transform().SetPosition(to);
            now->targetCursorPos.x = 0;
        }
    }
    if (GameObject* zone = ballChangeZone.get(); zone && rocket) {
        Vec3 p = zone->transform().position();
        p.x = rocket->transform().position().x;
        zone->transform().SetPosition(p);
    }
    // Read once, so changing the input device during the lesson does not change the hint.
    const bool pad = JoyManager::IsPadLastInput();
    if (pad) UseGamepadText(ballChangeTooltip);
    SetShown(ballChangeZone, true);
    SetShown(ballChangeTooltip, true);
    SetShown(handSprite, !pad);
    SetShown(mouseSprite, false);
    if (!pad) Sway(handSprite, Vec3{0, -handDragLength, 0}, handDragPeriod, handDragEase);

    // Swaps are counted from this value, so earlier ones do not help: with 5 noted and
    // countSwapNeed = 3 the wait ends at 8. It also ends if the launcher is gone.
    const int noted = rocket ? rocket->swapBallCounter : 0;
    co_await WaitUntil{[this, noted] { return !rocket || rocket->swapBallCounter - noted >= countSwapNeed; }};

    if (Rocket* now = rocket.get()) now->disableFlags = DISABLE_FLAGS::NONE;
    SetShown(ballChangeZone, false);
    SetShown(ballChangeTooltip, false);
    SetShown(handSprite, false);
    co_await WaitUntil{[] { return Duel() && Duel()->shootCounter() < 2; }};
    if (afterSwapPause > 0) co_await WaitForSeconds{afterSwapPause};
    // Swaps made for the lesson are not the player's own use of the swap.
    if (Profile::current) Profile::current->swap_used = false;
}

Routine Tutorial2::StepCountLesson() {
    if (Rocket* r = rocket.get()) r->disableFlags = DISABLE_FLAGS::NONE;
    // The tooltip is placed at the origin when there is no duel or panel.
    Vec3 at = Vec3::Zero();
    if (const DuelComponent* d = Duel(); d && d->guiPanel) at = d->guiPanel->GetBallsCenter(true);
    ShowTooltipAt(stepCountTooltip, at);
    co_await WaitUntil{[] { return Duel() && Duel()->shootCounter() == 0; }};
    if (afterCountStepPause > 0) co_await WaitForSeconds{afterCountStepPause};
    SetShown(stepCountTooltip, false);
}

} // namespace bd
