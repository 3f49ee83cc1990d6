/*
 * Runs the in-level bar of bonus buttons. Init subscribes to the buttons, and a press on one, or
 * in the touch zone beside them, slides the bar out and pushes the bonusSlideSelector state. That
 * state being current is what counts as slid out; buttonsIsReady follows once the slide time has
 * passed. A release brings the buttons home, pops the state and raises OnSelect for a valid bonus,
 * or shows the message of a blocked one.
 */
#include "map/hud/BonusPlanka.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "level/BaseLevel.h"
#include "level/Rocket.h"
#include "map/hud/BonusSpriteButton.h"
#include "map/world/SpecialLevels.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

bool BonusPlanka::IsNeedDisableForRocketsLevel() {
    const BaseLevel* level = BaseLevel::instance.get();
    if (!level || !SpecialLevels::IsAdditional(level->level_state.level_num)) return false;
    return ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::ENABLE_BONUS_IN_ROCKETSLV) == 0;
}

bool BonusPlanka::IsBarSwitchedOff() {
    return GameManager::IsMutliPlayerGame() || Edition::DesktopOrPremium() || IsNeedDisableForRocketsLevel();
}

void BonusPlanka::Init() {
    showFXFor = BONUS::NONE;
    // A bar switched off here returns before initialized is set, so on a first Init LateUpdate
    // stays idle too.
    if (IsBarSwitchedOff()) {
        for (const Ref<BonusSpriteButton>& b : buttons)
            if (BonusSpriteButton* btn = b.get()) btn->gameObject()->SetActive(false);
        return;
    }
    subs_.clear();
    for (const Ref<BonusSpriteButton>& b : buttons) {
        BonusSpriteButton* btn = b.get();
        if (!btn) continue;
        btn->Init(strBlockingMsg);
        subs_.push_back(btn->OnPress.Add([this](SpriteButton* s) { OnPressButton(s); }));
        subs_.push_back(btn->OnRelease.Add([this](SpriteButton* s) { OnReleaseButton(s); }));
    }
    initialized = true;
    // The bar starts disabled and takes presses for a slide only after SetDisabled(false).
    SetDisabled(true);
    StartRoutine(SetTouchZone());
}

Routine BonusPlanka::SetTouchZone() {
    co_await NextFrame{};
    co_await NextFrame{};
    if (buttons.empty()) co_return;
    const BonusSpriteButton* first = buttons.front().get();
    const BonusSpriteButton* last = buttons.back().get();
    const Sprite* top = first ? first->normalSprite.get() : nullptr;
    const Sprite* bottom = last ? last->normalSprite.get() : nullptr;
    if (!top || !bottom) co_return;
    const Rect a = top->bounds();
    const Rect b = bottom->bounds();
    const float yMin = b.yMin();
    // The zone runs from the last button's bottom to the first one's top, so the list has to go
    // downwards: a top of 5 and a bottom of 1 give a height of 4. It reaches 0.4 further right
    // than the first sprite.
    slideOutRect = Rect{a.x, yMin, a.width + 0.4f, a.yMax() - yMin};
}

void BonusPlanka::SetDisabled(bool flag) {
    // While the bar is slid out, requests are dropped, not stored for later.
    if (disableDisabling) return;
    disabledFlag = flag;
    for (const Ref<BonusSpriteButton>& b : buttons)
        if (BonusSpriteButton* btn = b.get(); btn && btn->IsValid()) btn->disabled = flag;
}

void BonusPlanka::UpdateBonusCounts() {
    const Profile* profile = Profile::current.get();
    for (const Ref<BonusSpriteButton>& b : buttons) {
        BonusSpriteButton* btn = b.get();
        if (!btn || !btn->IsValid()) continue;
        btn->SetCount(profile ? profile->GetBonuses(static_cast<int>(btn->bonus)) : 0);
        if (btn->bonus == showFXFor) {
            // Cleared before the effect is shown, so one request plays it once.
            showFXFor = BONUS::NONE;
            btn->ShowActivateFX();
        }
    }
    UpdateBonusBlinking(false);
}

void BonusPlanka::OnChangeDuelGUI() {
    UpdateBonusBlinking(true);
}

void BonusPlanka::UpdateBonusBlinking(bool flag) {
    for (const Ref<BonusSpriteButton>& b : buttons) {
        BonusSpriteButton* btn = b.get();
        if (!btn || !btn->IsValid()) continue;
        btn->SetBlinkingBonus(flag);
        if (!flag)
            if (Sprite* s = btn->normalSprite.get()) s->color.a = 1;
    }
}

Vec3 BonusPlanka::GetPosition(BONUS b) const {
    for (const Ref<BonusSpriteButton>& ref : buttons)
        if (const BonusSpriteButton* btn = ref.get(); btn && btn->bonus == b)
            return btn->transform().position();
    return Vec3::Zero();
}

bool BonusPlanka::IsSlideModeActive() const {
    return States::bonusSlideSelector.is_current();
}

bool BonusPlanka::IsButtonsReady() const {
    return buttonsIsReady && !disabledFlag;
}

bool BonusPlanka::IsLockClick() const {
    // This test must come first: the slide state has replaced play_level as the current one, so
    // the last line would lock every choice. While the buttons are still sliding, that line does
    // lock them.
    if (useSlideOutMode && IsSlideModeActive() && buttonsIsReady) return false;
    const BaseLevel* level = BaseLevel::instance.get();
    if (level && level->IsGuiHidden()) return true;
    return !(States::play_level.is_current() && !Rocket::disable_player_fire);
}

void BonusPlanka::OnPressButton(SpriteButton* /*btn*/) {
    if (IsLockClick()) return;
    Rocket::skipThisFrameUserControl = true;
    if (useSlideOutMode && !disabledFlag) PullOutButtons();
}

void BonusPlanka::OnReleaseButton(SpriteButton* s) {
    if (IsLockClick()) return;
    auto* btn = dynamic_cast<BonusSpriteButton*>(s);
    if (!btn) return;
    // Goes home before the choice is handled, so OnSelect is raised with the slide state already
    // popped.
    ReturnButtonsToHome();
    if (btn->isBlocked) {
        OnReleaseBlockedButton(btn);
        return;
    }
    const Profile* profile = Profile::current.get();
    if (ShopDB::IsBonusValidForLevel(btn->bonus, profile ? profile->cur_level : 0))
        OnSelect.Raise(btn->bonus);
}

void BonusPlanka::OnReleaseBlockedButton(BonusSpriteButton* btn) {
    if (IsLockClick()) return;
    Rocket::skipThisFrameUserControl = true;
    if (TutorialTooltip* tip = btn->blockingMessage.get()) {
        if (useSlideOutMode) {
            for (size_t i = 0; i < buttons.size() && i < btnInitPositions.size(); ++i)
                if (buttons[i].get() == btn) btn->transform().SetPosition(btnInitPositions[i]);
        }
        tip->gameObject()->SetActive(true);
        tip->UpdateWindowPosAndSize();
        btn->AutoHideTooltip(timeBlockingMsg);
    }
    // Hides the other buttons' messages, leaving this one's.
    ClearBlockingMessages(btn);
}

void BonusPlanka::ClearBlockingMessages(const BonusSpriteButton* except) {
    for (const Ref<BonusSpriteButton>& b : buttons)
        if (BonusSpriteButton* btn = b.get(); btn && btn != except) btn->HideBlockingMessage();
}

void BonusPlanka::PullOutButtons() {
    // The button handler and LateUpdate can both see the same press; this keeps the state from
    // being pushed twice.
    if (IsSlideModeActive() || buttons.empty()) return;
    startPullOutTime = Time::realtimeSinceStartup;
    ClearBlockingMessages(nullptr);
    // Home positions are recorded once, before the first slide moves anything. An empty button
    // gets a zero entry, so that indices keep matching buttons.
    if (btnInitPositions.empty())
        for (const Ref<BonusSpriteButton>& b : buttons)
            btnInitPositions.push_back(b.get() ? b->transform().position() : Vec3::Zero());
    const BonusSpriteButton* first = buttons.front().get();
    const Vec3 p = first ? first->transform().position() : Vec3::Zero();
    const BaseLevel* level = BaseLevel::instance.get();
    // Buttons stack downwards from the play zone's top: a top of 5, an offset of 1 and a step of 2
    // give 4, 2, 0. Empty entries take no place.
    float y = (level ? level->playZoneRect.yMax() : 0) - slideTopOffset;
    for (const Ref<BonusSpriteButton>& b : buttons) {
        BonusSpriteButton* btn = b.get();
        if (!btn) continue;
        Transform& t = btn->transform();
        Tweens::MoveTo(t, Vec3{p.x + slideXOffset, y, p.z}, slideTime)->SetEase(slideEasy).SetRealTime();
        Tweens::ScaleTo(t, Vec3{slideScaleZoom, slideScaleZoom, 1}, slideTime)
            ->SetEase(slideEasy)
            .SetRealTime();
        btn->SetState(SpriteButton::STATE::PRESSED);
        y -= slideYOffset;
    }
    disableDisabling = true;
    StartRoutine(ReadyAfterSlide());
    States::root.PushState(&States::bonusSlideSelector);
    UpdateBonusBlinking(false);
}

Routine BonusPlanka::ReadyAfterSlide() {
    // Waits in real time, as the tweens and the release check do, so the three agree whatever the
    // game's time scale.
    co_await WaitForRealSeconds{slideTime};
    buttonsIsReady = true;
    for (const Ref<BonusSpriteButton>& b : buttons)
        if (BonusSpriteButton* btn = b.get()) btn->SetPulloutMode(true);
}

void BonusPlanka::ReturnButtonsToHome() {
    // Guards the PopState below, which would otherwise remove some other state.
    if (!IsSlideModeActive()) return;
    forceToClose = false;
    disableDisabling = false;
    States::root.PopState();
    buttonsIsReady = false;
    // Cancels a pending ReadyAfterSlide, which would otherwise mark the buttons ready after an
    // early close.
    StopAllRoutines();
    for (size_t i = 0; i < buttons.size(); ++i) {
        BonusSpriteButton* btn = buttons[i].get();
        if (!btn) continue;
        btn->SetPulloutMode(false);
        Transform& t = btn->transform();
        // A tween still running would pull the button away from the position and scale set next.
        Tweens::Kill(&t);
        t.SetLocalScale(Vec3{1, 1, 1});
        if (i < btnInitPositions.size()) t.SetPosition(btnInitPositions[i]);
        btn->SetState(SpriteButton::STATE::NORMAL);
        btn->SetOverFX(false);
    }
}

void BonusPlanka::LateUpdate() {
    if (!useSlideOutMode || !initialized) return;
    if (IsSlideModeActive()) {
        // A quick tap leaves the bar open: with slideTime 0.3, a release within 0.15 s of the
        // press is ignored here, and a later one closes the bar.
        if (forceToClose ||
            (Input::GetMouseButtonUp(0) && Time::realtimeSinceStartup - startPullOutTime > slideTime * 0.5f))
            ReturnButtonsToHome();
        return;
    }
    if (disabledFlag || !Input::GetMouseButtonDown(0)) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 w = camera->ScreenToWorldPoint(Input::mousePosition());
    const Rect& r = slideOutRect;
    if (w.x >= r.x && w.x < r.x + r.width && w.y >= r.y && w.y < r.y + r.height) PullOutButtons();
}

void BonusPlanka::OnDestroy() {
    // The handlers capture this bar, so they are given up with it.
    subs_.clear();
}

} // namespace bd
