/*
 * Supplies the defaults of an application state and answers whether the root host is running it.
 */
#include "screens/states/GameState.h"

#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

void GameState::OnEnter() {
    States::WatchWorldReset();
    BaseState::OnEnter();
}

void GameState::ChangeToThis() {
    ChangeState(this);
}

bool GameState::IsStateScene(const std::string& scene) const {
    return scene == name;
}

bool GameState::is_current() const {
    // Emptiness is tested first because cur_state throws on an empty stack.
    return !States::root.IsEmpty() && States::root.cur_state() == this;
}

} // namespace bd
