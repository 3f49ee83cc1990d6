/*
 * Offers exit or replay after a lost level and reports the choice to analytics before acting on
 * it. Buttons, pad controls and keys all end in OnPressExit or OnReplayButton, which share
 * answered_, so a second press does nothing. Only a refused restart clears that flag again.
 */
#include "map/Gui_LevelLoose.h"

#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

namespace bd {

void Gui_LevelLoose::Start() {
    label1.InitUpdate();
    exitButton.InitUpdate();
    replayButton.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_LevelLoose::OnClientRect() {
    label1.Draw();
    exitButton.Draw();
    if (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit"))) {
        OnPressExit();
        // The replay button is neither drawn nor polled once an exit was pressed, so one pass
        // yields one choice.
        return;
    }
    replayButton.Draw();
    if (replayButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Replay"))) OnReplayButton();
}

void Gui_LevelLoose::OnPressExit() {
    // One choice per window: the state leaves once.
    if (answered_) return;
    answered_ = true;
    // The life is taken before the state is left, and skipped when there is no game manager.
    if (isExitAvaliable)
        if (GameManager* gm = GameManager::instance.get()) gm->ApplyLostLife();
    States::level_result.FailCounterInThisLvl = 0;
    AnalyticManager::LevelLooseAnalitic("Level_Exit" + Profile::GetSplitGroup());
    States::level_result.OnExitFromLevel(true);
}

void Gui_LevelLoose::OnReplayButton() {
    if (answered_) return;
    answered_ = true;
    AnalyticManager::LevelLooseAnalitic("Level_Restart" + Profile::GetSplitGroup());
    // Counted before the restart is tried; leaving through the exit sets it back to zero.
    ++States::level_result.FailCounterInThisLvl;
    // Without a life the no-lives offer covers this window, which may be asked again once it is back.
    if (!States::level_result.OnRestartLevel()) answered_ = false;
}

} // namespace bd
