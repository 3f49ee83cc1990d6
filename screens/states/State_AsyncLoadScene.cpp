#include "screens/states/State_AsyncLoadScene.h"

#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

void State_AsyncLoadScene::LoadScene(int /*scene_index*/, const std::string& /*scene_name*/,
                                     GameState* next_state_) {
    if (!next_state_ || next_state_->is_current()) return;
    if (States::root.IsPaused(next_state_)) States::root.ChangeState(next_state_);
    // Starting a load needs the loading screen and a running state stack; until then nothing is remembered,
    // so a later EndLoading cannot change to a state that was never loaded.
}

void State_AsyncLoadScene::EndLoading() {
    if (next_state) {
        GameState* target = next_state;
        next_state = nullptr;
        States::root.ChangeState(target);
    }
}

} // namespace bd
