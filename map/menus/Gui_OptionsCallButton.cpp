/*
 * Runs one corner button that toggles the options from the main menu, the map or a level. Awake
 * keeps a single instance, Start ties it to a parent state and anchors its rectangle, and from
 * then on Update reads cancel and gamepad input while OnGUI draws the button and reads clicks.
 * Both paths end in the static TrySwitchDropDownMenu, which works on the shared instance and uses
 * a shared frame number to refuse a second switch for the same press.
 */
#include "map/menus/Gui_OptionsCallButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "map/menus/Gui_Options.h"
#include "map/world/Gui_SelectLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"

namespace bd {

namespace {

// The desktop build opens the centred options window with its video settings; the others the drop-down.
bool DesktopOptions() {
    // Without a GameManager the answer is false, so the drop-down is used.
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->standalone();
}

} // namespace

bool Gui_OptionsCallButton::OptionsOpen() {
    return States::options.is_current() || States::descOptions.is_current();
}

void Gui_OptionsCallButton::Awake() {
    button.buttonRect.y = 12;
    // The older button wins: a second one destroys itself and leaves the reference alone.
    // OnDestroy compares with this for the same reason, so the duplicate's end does not clear the
    // live button.
    if (instance.alive() && instance.get() != this) {
        World::Destroy(gameObject());
        return;
    }
    instance = this;
}

void Gui_OptionsCallButton::Start() {
    // A click on the button must not also fire. The event's point is in screen coordinates, hence
    // the conversion before Contains. A request already refused stays refused.
    fireFromClick_ = LogicEvents::OnRequestFireFromClick.Add([this](float x, float y, bool& mayFire) {
        if (!mayFire) return;
        const Vec3 gui = AspectKeeper::ScreenToGameGUI(Vec3{x, y, 0});
        if (button.buttonRect.Contains(Vec2{gui.x, gui.y})) mayFire = false;
    });
    button.InitUpdate();
    // Kept before anchoring, because CalcGUIAnchorRect below works from the template's rectangle.
    editorRect_ = button.buttonRect;
    if (mode == OPTIONS_MODE::PLAY) {
        const BaseLevel* level = BaseLevel::instance.get();
        baseRect = level ? level->guiPlayZoneRect : AspectKeeper::actualNativeRect();
        parentState = &States::play_level;
    } else {
        AspectKeeper::AdjustCameraAspect();
        baseRect = AspectKeeper::actualNativeRect();
        parentState = mode == OPTIONS_MODE::SELECTLEVEL ? static_cast<GameState*>(&States::select_level)
                                                        : static_cast<GameState*>(&States::main_menu);
    }
    button.buttonRect = ExtensionMethods::CalcGUIAnchorRect(baseRect, anchor, editorRect_);
    // The rectangle has just been anchored, so the offset restarts at zero and FollowObject adds
    // the object's whole current offset. UpdateJoyPos comes last since it reads the final
    // rectangle.
    followedOffset_ = Vec2{};
    FollowObject();
    if (buttonPointsIcon) button.icon.texture = buttonPointsIcon;
    UpdateJoyPos();
}

void Gui_OptionsCallButton::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the button.
    fireFromClick_ = EventSubscription();
    if (instance.get() == this) instance.reset();
}

void Gui_OptionsCallButton::HideButton() {
    if (Gui_OptionsCallButton* b = instance.get()) b->showButton = false;
}

void Gui_OptionsCallButton::UpdateJoyPos() {
    const Rect r = button.buttonRect;
    JoyManager::SetGuiPositionForCurrentMap("Options", Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f},
                                            AspectKeeper::guiMatrix);
    if (forceJoyMapScale > 0)
        JoyManager::SetScaleForCurrentMap("Options",
                                          Vec3{forceJoyMapScale, forceJoyMapScale, forceJoyMapScale});
}

bool Gui_OptionsCallButton::IsCanWork() const {
    // Null until Start has run.
    if (!parentState) return false;
    // With the options open the parent state is not the current one, yet the button must still
    // work to close them.
    if (!parentState->is_current() && !OptionsOpen()) return false;
    if (mode == OPTIONS_MODE::PLAY) {
        const BaseLevel* level = BaseLevel::instance.get();
        // A level button needs a live level, while on the map a missing Gui_SelectLevel does not
        // block it.
        if (!level || level->IsSequenceInProgress() || level->IsLevelEnded()) return false;
    } else if (mode == OPTIONS_MODE::SELECTLEVEL) {
        const Gui_SelectLevel* map = Gui_SelectLevel::instance.get();
        if (map && !map->IsNotBusy()) return false;
        if (States::select_level.IsNeedAnyShow()) return false;
    }
    return true;
}

bool Gui_OptionsCallButton::IsNeedY() const {
    return JoyManager::IsJoyConnected() && !OptionsOpen() &&
           !(mode == OPTIONS_MODE::SELECTLEVEL && JoyManager::IsCurMap("JMap_SelectLevelGUI"));
}

void Gui_OptionsCallButton::TrySwitchDropDownMenu() {
    Gui_OptionsCallButton* b = instance.get();
    if (!b || !b->IsCanWork() || Time::frameCount <= skipSwitchFrame) return;
    Rocket::skipThisFrameUserControl = true;
    // A switch at frame 100 stores 102, so calls in frames 100 to 102 are refused and 103 is the
    // first accepted. This stops Update and OnGUI from opening and closing on one press.
    skipSwitchFrame = Time::frameCount + 2;
    if (OptionsOpen()) {
        States::root.PopState();
    } else if (DesktopOptions()) {
        States::descOptions.Activate(b->mode);
    } else {
        States::options.Activate(b->button.buttonRect, b->mode);
        // FollowObject may have moved the rectangle since Start, so the gamepad position is taken
        // again.
        b->UpdateJoyPos();
    }
}

void Gui_OptionsCallButton::fromMapInUserCancel() {
    if (IsCanWork()) {
        // Set ahead of the switch, so the flag is already up when the options state changes.
        Gui_Options::fromMapInCancel = true;
        TrySwitchDropDownMenu();
    } else {
        Log::Info("from Map in UserCancel");
    }
}

// Applies just the change since the last call, so the anchored position is kept. World units are
// divided by nativeToWorld and y is negated because GUI y grows downwards: with k.x 0.01 and
// local.x 2 the offset is 200, and if 150 was followed before, the rectangle moves by 50. A scale
// of zero or less is skipped, which also avoids dividing by zero.
void Gui_OptionsCallButton::FollowObject() {
    if (mode != OPTIONS_MODE::PLAY) return;
    const Vec2 k = AspectKeeper::nativeToWorld;
    if (k.x <= 0 || k.y <= 0) return;
    const Vec3 local = transform().localPosition();
    const Vec2 offset{local.x / k.x, -local.y / k.y};
    if (offset.x == followedOffset_.x && offset.y == followedOffset_.y) return;
    button.buttonRect.x += offset.x - followedOffset_.x;
    button.buttonRect.y += offset.y - followedOffset_.y;
    followedOffset_ = offset;
}

void Gui_OptionsCallButton::Update() {
    FollowObject();
    if (OptionsOpen()) {
        // The desktop window answers the cancel input itself.
        const bool cancel = States::options.is_current() && InputManager::IsUserCancel(false);
        if (cancel || InputManager::IsFire2DownP2() || InputManager::IsJoyOptionsPressed()) {
            SoundButton::BtnSnd(true);
            Input::ResetInputAxes();
            TrySwitchDropDownMenu();
        }
        // Leaving here keeps the opening branch below from acting on the press that closed the
        // options.
        return;
    }
    if (!IsCanWork()) return;
    // In a level the cancel input opens the options; the main menu answers it with the quit question
    // and the map with the way back to the menu.
    const bool cancel = mode == OPTIONS_MODE::PLAY && InputManager::IsUserCancel(false);
    if (cancel || InputManager::IsJoyOptionsPressed()) {
        SoundButton::BtnSnd(true);
        Input::ResetInputAxes();
        TrySwitchDropDownMenu();
    }
}

void Gui_OptionsCallButton::OnGUI() {
    if (!IsCanWork()) return;
    GUI::depth = guiDepth;
    const Mat4 savedMatrix = GUI::matrix;
    GUI::matrix = AspectKeeper::guiMatrix;
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->skin()) GUI::skin = gm->skin();
    const bool needY = IsNeedY();
    // The icon is swapped only when the need changes; without a Y icon the points icon stays.
    if (needY != yShowed) {
        yShowed = needY;
        button.icon.texture = needY && buttonYIcon ? buttonYIcon : buttonPointsIcon;
    }
    // A hidden button takes no clicks here, but Update does not look at showButton, so its inputs
    // still open the options.
    if (showButton || OptionsOpen()) {
        button.Draw();
        if (button.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Options")))
            TrySwitchDropDownMenu();
    }
    GUI::matrix = savedMatrix;
}

} // namespace bd
