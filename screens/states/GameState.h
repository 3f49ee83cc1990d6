#pragma once

#include "screens/states/BaseState.h"

#include <string>
#include <utility>

namespace bd {

// Base of every application state held by the registry States.
class GameState : public BaseState {
public:
    explicit GameState(std::string state_name) : BaseState(std::move(state_name)) {}

    // True when this state is the current state of the root host.
    bool is_current() const;
};

} // namespace bd
