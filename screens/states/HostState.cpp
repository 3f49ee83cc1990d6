#include "screens/states/HostState.h"

#include "engine/core/World.h"
#include "screens/states/BaseState.h"

#include <algorithm>

namespace bd {

bool HostState::IsPaused(const BaseState* state) const {
    if (!state || stack_.empty()) return false;
    return std::find(stack_.begin(), stack_.end() - 1, state) != stack_.end() - 1;
}

void HostState::ChangeState(BaseState* state) {
    if (stack_.empty() || !state || stack_.back() == state) return;
    BaseState* old = stack_.back();
    stack_.back() = state;
    old->OnExit();
    state->OnEnter();
}

void HostState::PushState(BaseState* state) {
    if (!state) return;
    // States outlive every world; a reset of the world (tests, shutdown) also ends the stack.
    if (!resetHooked_) {
        resetHooked_ = true;
        World::Get().AddResetListener([this] { stack_.clear(); });
    }
    if (!stack_.empty()) stack_.back()->OnPaused();
    stack_.push_back(state);
    state->OnEnter();
}

void HostState::PopState() {
    if (stack_.empty()) return;
    BaseState* old = stack_.back();
    stack_.pop_back();
    old->OnExit();
    if (!stack_.empty()) stack_.back()->OnResume();
}

void HostState::Update() {
    if (BaseState* state = cur_state()) state->Update();
}

} // namespace bd
