/*
 * Compares this state's address with the root host's current state; with none current, the answer
 * is false.
 */
#include "screens/GameState.h"

#include "screens/HostState.h"
#include "screens/States.h"

namespace bd {

bool GameState::is_current() const {
    return States::root.cur_state() == this;
}

} // namespace bd
