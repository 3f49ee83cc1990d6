/*
 * Puts a loading screen and its state over the current one, then hands control to the state that
 * was asked for. LoadScene remembers the target, creates the screen that starts the load, and
 * pushes the loader; EndLoading later consumes the target.
 */
#include "screens/states/State_AsyncLoadScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/Utils.h"
#include "screens/states/HostState.h"
#include "screens/states/States.h"

#include <stdexcept>

namespace bd {

void State_AsyncLoadScene::LoadScene(int scene_index, const std::string& scene_name, GameState* next_state_) {
    if (next_state_ && next_state_->is_current()) return;
    // Its scene is still loaded.
    if (States::root.IsPaused(next_state_)) {
        States::root.ChangeState(next_state_);
        return;
    }
    // One load at a time: a second one would leave two screens loading two scenes.
    if (States::root.IsInStack(this))
        throw std::runtime_error("Pushing state " + name + " which is already in the stack!");
    // The target is set before the load starts. If the screen cannot be made it is cleared again,
    // and since the push comes last, the stack is untouched.
    next_state = next_state_;
    try {
        CreteGUI(scene_index, scene_name);
    } catch (...) {
        next_state = nullptr;
        throw;
    }
    States::root.PushState(this);
}

void State_AsyncLoadScene::CreteGUI(int scene_index, const std::string& scene_name) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) throw std::runtime_error("No game manager: the loading screen cannot be made");
    GameObject* screen = Utils::InstantiateResource(gm->loadingProgress);
    LoadingProgress* progress = screen->GetComponent<LoadingProgress>();
    if (!progress) {
        // The screen already exists at this point, so it is destroyed before the failure is
        // reported.
        World::Destroy(screen);
        throw std::runtime_error("The template " + gm->loadingProgress + " has no loading progress");
    }
    ExtensionMethods::RemoveCloneFromName(screen);
    // The screen has to outlive the scene change it covers.
    World::DontDestroyOnLoad(screen);
    progress->Init(scene_index, scene_name);
}

void State_AsyncLoadScene::EndLoading() {
    if (GameState* target = next_state) {
        // Cleared before the change, so code that runs during the change finds no stale target.
        next_state = nullptr;
        ChangeState(target);
        return;
    }
    HostState& host = States::root;
    if (!host.IsInStack(this)) return;
    // States pushed on the loader while it loaded leave with it.
    if (host.IsPaused(this)) ChangeState(this);
    PopState();
}

} // namespace bd
