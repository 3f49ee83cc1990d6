/*
 * Turns raw keys, axes and pad buttons into the game's own input questions. Most pad buttons count
 * only while JoyManager reports a connected pad, whereas some keyboard keys stand in for them
 * without one. The cancel query builds on the others and keeps the one piece of shared state, the
 * frame of the last accepted cancel.
 */
#include "foundation/InputManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/JoyManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/SoundButton.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

// The cancel frame counts frames of one run; a world reset starts the count again.
void ListenForWorldReset() {
    // The flag keeps repeated calls from adding a second listener, so both Init and IsUserCancel
    // may call this.
    static bool listening = false;
    if (listening) return;
    listening = true;
    World::Get().AddResetListener([] { InputManager::lastCancelFrame = 0; });
}

} // namespace

void InputManager::Init() {
    ListenForWorldReset();
}

float InputManager::GetHorizontal(bool /*isLocalMPPlayer2*/) {
    return Input::GetAxisRaw("Horizontal");
}

float InputManager::GetVertical() {
    return Input::GetAxisRaw("Vertical");
}

float InputManager::GetHorizontalP2() {
    return 0;
}

float InputManager::GetVerticalP2() {
    return 0;
}

bool InputManager::IsFire1Down() {
    return JoyManager::IsJoyConnected() && Input::GetButtonDown("FireJoy");
}

bool InputManager::IsFire1() {
    return JoyManager::IsJoyConnected() && Input::GetButton("FireJoy");
}

// The keyboard key answers on release and needs no pad; the pad button answers on press.
bool InputManager::IsFire2Down() {
    if (Input::GetKeyUp(KeyCode::Hash)) return true;
    return JoyManager::IsJoyConnected() && Input::GetButtonDown("Fire2");
}

bool InputManager::IsGuiEscape() {
    return IsFire2Down();
}

bool InputManager::IsJoyX3ButtonDown() {
    if (Input::GetKeyUp(KeyCode::F2)) return true;
    return JoyManager::IsJoyConnected() && Input::GetButtonDown("Fire3");
}

// The log line is written for the pad buttons even when no pad is connected and the answer is
// false.
bool InputManager::IsJoyY4ButtonDown() {
    bool menuUp = Input::GetKeyUp(KeyCode::Menu);
    if (menuUp || Input::GetButtonDown("Y") || Input::GetButtonDown("Fire4")) Log::Info("Gde?");
    if (menuUp) return true;
    return JoyManager::IsJoyConnected() && Input::GetButtonDown("Fire4");
}

bool InputManager::IsJoyOptionsPressed() {
    return IsJoyY4ButtonDown();
}

bool InputManager::IsL1Down() {
    return Input::GetKeyDown(KeyCode::Joystick1Button4);
}

bool InputManager::IsR1Down() {
    return Input::GetKeyDown(KeyCode::Joystick1Button5);
}

bool InputManager::IsL1() {
    return Input::GetKey(KeyCode::Joystick1Button4);
}

bool InputManager::IsR1() {
    return Input::GetKey(KeyCode::Joystick1Button5);
}

// During unpaused level play the button is not a cancel. The pad is marked as touched only once a
// press has been accepted.
bool InputManager::IsJoyCancelPressed() {
    if (!JoyManager::IsJoyConnected()) return false;
    if (States::play_level.IsCurrentPlayingAndNotPaused()) return false;
    if (!IsFire2Down()) return false;
    JoyManager::SetJoyTouched();
    return true;
}

// Accepts at most one cancel per frame: if one caller gets true in frame 120, a second asking in
// frame 120 gets false, so one press does not close two things. Nothing is accepted while a
// loading progress exists. Escape works without a pad.
bool InputManager::IsUserCancel(bool allowSoundAndResetAxis) {
    ListenForWorldReset();
    if (LoadingProgress::is_exist) return false;
    if (lastCancelFrame == Time::frameCount) {
        Log::Info("Skip user cancel: " + std::to_string(lastCancelFrame));
        return false;
    }
    if (!Input::GetKeyDown(KeyCode::Escape) && !IsJoyCancelPressed()) return false;
    lastCancelFrame = Time::frameCount;
    // Resetting the axes also clears the pressed state of keys and buttons, so a caller passing
    // false leaves the press visible to later queries.
    if (allowSoundAndResetAxis) {
        SoundButton::BtnSnd(true);
        Input::ResetInputAxes();
    }
    return true;
}

// From here on the queries are constant, so branches that depend on them are never taken.
bool InputManager::IsFire2DownRuri() {
    return false;
}
bool InputManager::IsFire1DownP2() {
    return false;
}
bool InputManager::IsFire2DownP2() {
    return false;
}
bool InputManager::IsRemoteCheatWin() {
    return false;
}
bool InputManager::IsRemoteCheatLose() {
    return false;
}
bool InputManager::IsRemoteBothDeath() {
    return false;
}
bool InputManager::CheatEnable() {
    return false;
}
bool InputManager::UpCrystalCh() {
    return false;
}
bool InputManager::DownCrystalCh() {
    return false;
}

} // namespace bd
