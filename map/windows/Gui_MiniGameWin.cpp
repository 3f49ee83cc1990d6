/*
 * Plays the reward sequence after a won special level. Start resets the counters, picks the
 * picture and launches WndAnimation, which runs the rays, count-ups and save request one after
 * another while OnClientRect draws the current animCrystal and animMoney. guiInput_ and the
 * JoyManager stay off until the routine ends. Every way out shown here goes through OnEscape,
 * which acts once.
 */
#include "map/windows/Gui_MiniGameWin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "map/windows/Gui_MiniGameInfo.h"
#include "net/RequestObject.h"
#include "profile/achievements/NewAchieveShower.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

Vec2 Centre(Rect r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

} // namespace

void Gui_MiniGameWin::SetJoyEnabled(bool on) {
    if (JoyManager* joy = JoyManager::instance()) joy->SetEnabled(on);
}

void Gui_MiniGameWin::Start() {
    SetJoyEnabled(false);
    Gui_WindowBase2::Start();
    const BaseLevel* level = States::level_result.level.get();
    // A missing level is treated as NOTINIT, which, like any other kind, leaves minigameIcon as it
    // was.
    switch (level ? level->GetLevelType() : LEVEL_TYPE::NOTINIT) {
    case LEVEL_TYPE::PLANE:
        minigameIcon = planeIcon;
        break;
    case LEVEL_TYPE::MELODY:
        minigameIcon = melodyIcon;
        break;
    case LEVEL_TYPE::ROULETTE:
        minigameIcon = ruletteIcon;
        break;
    case LEVEL_TYPE::CANDLES:
        minigameIcon = candlesIcon;
        break;
    default:
        break;
    }
    if (level && level->level_state.level_num == Gui_MiniGameInfo::kStatueLevel) minigameIcon = statuyaIcon;
    animCrystal = animMoney = 0;
    // Has to happen before the routine starts: a zero award makes WndAnimation skip the gold ray
    // and count, matching OnClientRect, which hides the gold in these editions.
    if (Edition::DesktopOrPremium()) moneyAward = 0;
    moneyLabel.text = std::to_string(moneyAward);
    moneyLabel.Init();
    moneyLabel.UpdateStyle();
    crystalLabel.Init();
    crystalLabel.UpdateStyle();
    okButton.InitUpdate();
    if (NewAchieveShower* shower = NewAchieveShower::instance.get()) shower->StopShow();
    // A zero width means the native size has not been worked out yet, and the centring below
    // depends on it. With a native width of 1000, a window 600 wide is placed at x 200.
    if (AspectKeeper::actualNativeSize.x == 0) AspectKeeper::AdjustCameraAspect();
    windowRect.x = (AspectKeeper::actualNativeSize.x - windowRect.width) / 2;
    windowRect.y = (AspectKeeper::actualNativeSize.y - windowRect.height) / 2;
    StartRoutine(WndAnimation());
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_MiniGameWin::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
}

void Gui_MiniGameWin::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    // The routine may not have reached its end when the window goes, so the gamepad manager is
    // switched back on here as well.
    SetJoyEnabled(true);
}

// With the default times, the input returns 6.6 seconds after the slide-in when both rewards are
// shown: 1 of pause, 2.8 for the crystals, 0.8 for the gold ray and 2 at the end. With no rewards
// it takes 3.
Routine Gui_MiniGameWin::WndAnimation() {
    guiInput_ = false;
    while (showSlideInProgress)
        co_await NextFrame{};
    co_await WaitForSeconds{delayAfterCount};
    if (crystalGrow > 0) {
        animCrystal = 0;
        ShowRay(Centre(minigameIconRect), Centre(crystalIcon.rect), plainRayPS);
        // Lets the ray arrive before the digits start to move; ShowRay itself does not wait.
        co_await WaitForSeconds{timePlainRay};
        PlayCoinSnd(true);
        Tweens::IntTo(
            TweenTarget(&animCrystal, this), [this] { return animCrystal; },
            [this](int v) { animCrystal = v; }, crystalGrow, timeAnimDigits);
        co_await WaitForSeconds{timeAnimDigits + delayAfterCount};
        PlayCoinSnd(false);
    }
    if (moneyAward > 0) {
        animMoney = 0;
        ShowRay(Centre(minigameIconRect), Centre(moneyIcon.rect), moneyRayPS);
        co_await WaitForSeconds{timePlainRay};
        PlayCoinSnd(true);
        Tweens::IntTo(
            TweenTarget(&animMoney, this), [this] { return animMoney; }, [this](int v) { animMoney = v; },
            moneyAward, timeAnimDigits);
    }
    // The connection may come after the window has gone, so the callback holds a Ref and checks it
    // instead of capturing this. saveRequested marks the request only; the save flag is set in the
    // callback.
    Ref<Gui_MiniGameWin> self(this);
    saveRequested = true;
    RequestObject::WaitConnection(
        [self] {
            if (Gui_MiniGameWin* w = self.get()) w->SaveUserInfo();
        },
        nullptr);
    co_await WaitForSeconds{timeAnimDigits + delayAfterCount};
    guiInput_ = true;
    SetJoyEnabled(true);
    animationDone = true;
}

void Gui_MiniGameWin::SaveUserInfo() {
    GameManager::saveUserInfo = true;
}

Vec3 Gui_MiniGameWin::GuiToWorld(Vec2 p) const {
    // Points are relative to the window, so its origin is added before either camera converts
    // them.
    const Vec3 gui{p.x + windowRect.x, p.y + windowRect.y, 0};
    if (const OverGUICamera* camera = overGUICamera.get()) return camera->ConverGuiToWold(gui);
    return AspectKeeper::GameGUIToWorld(Camera::main(), gui);
}

void Gui_MiniGameWin::ShowRay(Vec2 guiFrom, Vec2 guiTo, const std::string& fxPrefab) {
    // Counted before the checks, so a ray without a usable effect still counts.
    ++raysShown;
    if (fxPrefab.empty() || !Resources::HasTemplate(fxPrefab)) return;
    const Vec3 from = GuiToWorld(guiFrom);
    GameObject* fx = Resources::Instantiate(fxPrefab, from);
    if (!fx) return;
    if (OverGUICamera* camera = overGUICamera.get()) {
        fx->transform().SetParent(&camera->transform());
        camera->SetOverGuiLayer(fx);
    }
    fx->transform().SetPosition(from);
    Ref<GameObject> ray(fx);
    // The effect lingers 0.3 seconds after arriving. The Ref guards against it having been
    // destroyed before the tween completes.
    Tweens::MoveTo(fx->transform(), GuiToWorld(guiTo), timePlainRay)->SetRealTime().OnComplete([ray] {
        if (GameObject* go = ray.get()) World::Destroy(go, 0.3f);
    });
}

void Gui_MiniGameWin::PlayCoinSnd(bool is_drop) {
    // Each kind keeps its own time, so one does not silence the other. With a period of 0.2, a
    // drop at 5.0 blocks a drop at 5.1 but not a get sound at 5.1. The start value of -1000 lets
    // the first sound through.
    float& last = is_drop ? lastDropCoinTime : lastGetCoinTime;
    if (Time::time - last < minSoundPeriod) return;
    last = Time::time;
    if (!SoundDB::instance) return;
    const std::string& clip = is_drop ? SoundDB::instance->coindDrop : SoundDB::instance->getCoin;
    if (!clip.empty()) SoundManager::Play(clip);
}

void Gui_MiniGameWin::OnClientRect() {
    const bool wasEnabled = GUI::enabled;
    // Combined with the previous value so that a GUI disabled from outside stays disabled, and
    // restored right after the button.
    GUI::enabled = wasEnabled && guiInput_;
    okButton.Draw();
    GUI::enabled = wasEnabled;
    // GUI::enabled is not consulted for the gamepad, so guiInput_ is tested explicitly. Leaving
    // here is before the colour change below, so there is nothing to restore.
    if (okButton.lastPressed || (guiInput_ && SoundButton::BtnSnd(JoyManager::IsPressed("Ok")))) {
        OnEscape();
        return;
    }
    const Color saved = GUI::color;
    GUI::color = Color::White();
    if (!Edition::DesktopOrPremium()) {
        moneyLabel.Draw(std::to_string(animMoney));
        moneyIcon.Draw();
        separator.Draw();
    }
    crystalLabel.Draw(std::to_string(animCrystal));
    crystalIcon.Draw();
    GUI::color = saved;
    if (minigameIcon)
        GUI::DrawTexture(Gui_MiniGameInfo::CenteredAt(Vec2{minigameIconRect.x, minigameIconRect.y},
                                                      Vec2{static_cast<float>(minigameIcon->width()),
                                                           static_cast<float>(minigameIcon->height())}),
                         minigameIcon);
}

void Gui_MiniGameWin::OnEscape() {
    // Ok may be reported again before the state changes; the flag keeps the return from running
    // twice.
    if (left_) return;
    left_ = true;
    States::level_result.OnReturnFromLevelWin(true);
}

} // namespace bd
