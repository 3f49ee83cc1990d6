/*
 * Points a tooltip at one bonus on the level's bonus wheel until it is clicked away. The desktop
 * edition does not start the routine, while a premium version passes through Begin and End without
 * showing the hint.
 */
#include "tutorial/Tutorial9.h"

#include "engine/core/GameObject.h"
#include "foundation/Edition.h"
#include "foundation/JoyManager.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "map/hud/BonusPlanka.h"
#include "map/hud/GameButtonsArray.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial9::Awake() {
    TutorialBase::Awake();
    if (!JoyManager::IsJoyConnected()) SetShown(joyObject1, false);
    SetShown(tooltip, false);
}

void Tutorial9::Start() {
    if (Edition::Desktop()) return;
    StartRoutine(Main());
}

Vec3 Tutorial9::BonusPosition() const {
    const BaseLevel* level = BaseLevel::instance.get();
    const GameButtonsArray* buttons = level ? level->gameButtons.get() : nullptr;
    const BonusSelector* wheel = buttons ? buttons->bonusWheel.get() : nullptr;
    // GetPosition is called on BonusPlanka, so the type is checked before the static cast. Another
    // kind of selector, or no level, buttons or wheel, gives the origin.
    if (!wheel || !wheel->GetType().IsA(BonusPlanka::StaticType())) return Vec3::Zero();
    return static_cast<const BonusPlanka*>(wheel)->GetPosition(bonus);
}

Routine Tutorial9::Main() {
    co_await WaitPlayStart();
    Begin();
    if (PremiumManager::IsPremiumVersion()) {
        End();
        co_return;
    }
    ShowTooltipAt(tooltip, BonusPosition());
    co_await WaitPauseAndClick(waitAfterShow);
    SetShown(tooltip, false);
    End();
}

} // namespace bd
