/*
 * Runs the intro scene and decides what follows it. OnEnter lowers the shared flag
 * intro::SceneManager::is_finished, and Update polls it each frame until the cutscene raises it or
 * the player cancels.
 */
#include "screens/states/State_Intro.h"

#include "engine/input/Input.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/SoundButton.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tutorial/SceneManager.h"

namespace bd {

void State_Intro::ChangeToThis() {
    States::async_loader.LoadScene(-1, STATE_SCENE, this);
}

void State_Intro::OnEnter() {
    GameState::OnEnter();
    intro::SceneManager::is_finished = false;
    if (Profile* p = Profile::current.get()) p->intro_showed = true;
}

void State_Intro::Update() {
    if (!InputManager::IsUserCancel(false) && !intro::SceneManager::is_finished) return;
    SoundButton::BtnSnd(true);
    Input::ResetInputAxes();
    OnFinish();
}

void State_Intro::OnFinish() {
    const Profile* p = Profile::current.get();
    GameManager* gm = GameManager::instance.get();
    // A missing game manager doesn't count as having no lives, so a new profile still goes
    // straight into level 1.
    const bool noLives = gm && gm->GetCurLifesCount() <= 0;
    if (!p || p->cur_level != 1 || p->cur_level_played || noLives) {
        States::select_level.ChangeToThis();
        return;
    }
    States::play_level.LoadAndPlayLevel(1);
}

} // namespace bd
