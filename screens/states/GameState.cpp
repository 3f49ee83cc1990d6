#include "screens/states/GameState.h"

#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

bool GameState::is_current() const {
    return States::root.cur_state() == this;
}

} // namespace bd
