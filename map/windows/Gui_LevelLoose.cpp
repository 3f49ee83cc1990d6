/*
 * Drives the lose window in both of its forms, with isExitAvaliable choosing the labels, the close
 * button and how cancel is handled. Drawing and the per-frame update turn button presses, named
 * joystick controls and the cancel input into three outcomes: exit to the map, replay, or return
 * to the running level. The latch left_ is shared by the two ways out, so the first one taken is
 * final. A replay that finds no life leaves the window open and arms forceRestartOnReturn, which
 * Update polls.
 */
#include "map/windows/Gui_LevelLoose.h"

#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

namespace bd {

namespace {

void TakeLife() {
    if (GameManager* gm = GameManager::instance.get()) gm->ApplyLostLife();
}

} // namespace

void Gui_LevelLoose::Start() {
    needCloseBtn = isExitAvaliable;
    Gui_WindowBase2::Start();
    // The state tells the form after the window was made: the exit form asks under its own header.
    if (isExitAvaliable && !exitHeaderID.empty()) {
        headerLocID = exitHeaderID;
        UpdateStrings();
    }
    if (isExitAvaliable) {
        label1.locID = exitLabel1ID;
        label2.locID = exitLabel2ID;
    } else {
        label1.locID = buttleLabel1ID;
        label2.locID = buttleLabel2ID;
        JoyManager::SetSkipFlagForCurrentMap("Close", true);
    }
    label1.InitUpdate();
    label2.InitUpdate();
    exitButton.InitUpdate();
    replayButton.InitUpdate();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_LevelLoose::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    UpdateJoyControlPos("Exit", exitButton.buttonRect);
    UpdateJoyControlPos("Replay", replayButton.buttonRect);
}

void Gui_LevelLoose::OnClientRect() {
    label1.Draw();
    if (!Edition::DesktopOrPremium()) {
        icon.Draw();
        label2.Draw();
    }
    exitButton.Draw();
    if (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit"))) {
        OnPressExit();
        // Leaves before the replay button is handled, so one pass cannot both exit and restart.
        return;
    }
    replayButton.Draw();
    if (replayButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Replay"))) OnReplayButton();
}

void Gui_LevelLoose::Update() {
    Gui_WindowBase2::Update();
    if (IsDestroying() || left_) return;
    if (parentState && !parentState->is_current()) return;
    // In the exit form the base has already taken this frame's cancel for OnEscape.
    if (InputManager::IsUserCancel()) {
        OnPressExit();
        return;
    }
    if (forceRestartOnReturn && States::level_result.is_current()) {
        GameManager* gm = GameManager::instance.get();
        if (gm && gm->GetCurLifesCount() == 1) {
            // Cleared before the attempt, so one regained life gives one automatic try, whatever
            // DoRestart returns.
            forceRestartOnReturn = false;
            DoRestart();
        }
    }
}

void Gui_LevelLoose::OnEscape() {
    if (!isExitAvaliable || left_) return;
    left_ = true;
    if (States::level_result.is_current()) States::root.PopState();
}

void Gui_LevelLoose::OnPressExit() {
    if (left_) return;
    left_ = true;
    if (isExitAvaliable) TakeLife();
    States::level_result.FailCounterInThisLvl = 0;
    AnalyticManager::LevelLooseAnalitic("Level_Exit" + Profile::GetSplitGroup());
    States::level_result.OnExitFromLevel(true);
}

void Gui_LevelLoose::OnReplayButton() {
    if (left_) return;
    if (isExitAvaliable) TakeLife();
    // left_ stays false here, so Exit and cancel keep working while the window waits for a life.
    if (!DoRestart()) forceRestartOnReturn = true;
}

bool Gui_LevelLoose::DoRestart() {
    // Analytics and the counter come before the restart is tried, so an attempt refused for want
    // of a life is counted too.
    AnalyticManager::LevelLooseAnalitic("Level_Restart" + Profile::GetSplitGroup());
    ++States::level_result.FailCounterInThisLvl;
    return States::level_result.OnRestartLevel();
}

} // namespace bd
