/*
 * Answers for an empty stack: no state is paused, and changes and updates do nothing.
 */
#include "screens/HostState.h"

namespace bd {

bool HostState::IsPaused(const BaseState* /*state*/) const {
    return false;
}

void HostState::ChangeState(BaseState* /*state*/) {}

void HostState::Update() {}

} // namespace bd
