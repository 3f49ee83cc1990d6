/*
 * Runs the end window of a local two-player game. Start prepares both buttons and gives the cursor
 * to player one; OnDestroy returns it to the default. Buttons, named pad controls and the cancel
 * input end in OnPressExit or OnReplayButton, whose shared flag lets only the first choice change
 * the state.
 */
#include "map/windows/Gui_LevelEndLocalMP.h"

#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "net/Connector.h"
#include "screens/states/States.h"

#include <random>

namespace bd {

namespace {

void CursorTo(JoyManager::Player player) {
    // Without a JoyManager nothing happens, so OnDestroy can call this even when none exists.
    if (JoyManager* joy = JoyManager::instance()) joy->SetCursorInst(player);
}

int Random0to99() {
    // The engine is seeded once and kept between calls; both 0 and 99 can come up.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(engine);
}

} // namespace

void Gui_LevelEndLocalMP::Start() {
    Gui_WindowBase2::Start();
    exitButton.InitUpdate();
    replayButton.InitUpdate();
    CursorTo(JoyManager::Player::ONE);
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_LevelEndLocalMP::UpdateStyles() {
    exitButton.UpdateStyles();
    replayButton.UpdateStyles();
}

void Gui_LevelEndLocalMP::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    UpdateJoyControlPos("Exit", exitButton.buttonRect);
    UpdateJoyControlPos("Replay", replayButton.buttonRect);
}

void Gui_LevelEndLocalMP::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    CursorTo(JoyManager::Player::DEFAULT);
}

void Gui_LevelEndLocalMP::Update() {
    Gui_WindowBase2::Update();
    // Cancel is ignored while another state is on top of the owner; a window without an owner
    // still reacts.
    if (IsDestroying() || (parentState && !parentState->is_current())) return;
    if (InputManager::IsUserCancel()) OnPressExit();
}

void Gui_LevelEndLocalMP::OnClientRect() {
    exitButton.Draw();
    if (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit"))) {
        OnPressExit();
        // Replay is neither drawn nor tested in the pass that exits.
        return;
    }
    replayButton.Draw();
    if (replayButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Replay"))) OnReplayButton();
}

void Gui_LevelEndLocalMP::OnPressExit() {
    if (left_) return;
    left_ = true;
    States::main_menu.ChangeToThis();
}

void Gui_LevelEndLocalMP::OnReplayButton() {
    if (left_) return;
    left_ = true;
    // Stored before the level starts. Draws 51 to 99 give true and 0 to 50 give false.
    Connector::instance()->firstStep = FirstStepFor(Random0to99());
    States::play_level.StartNetLevel(States::net_levels.level);
}

} // namespace bd
