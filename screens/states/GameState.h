#pragma once

#include "screens/states/BaseState.h"

#include <string>
#include <utility>

namespace bd {

// Base of every application state held by the registry States.
class GameState : public BaseState {
public:
    explicit GameState(std::string state_name) : BaseState(std::move(state_name)) {}

    // Traces; also makes a world reset empty the root host.
    void OnEnter() override;

    // Changes the root host to this state.
    virtual void ChangeToThis();
    // True when the scene of that name is this state's scene: by default the scene is named as the state.
    virtual bool IsStateScene(const std::string& scene) const;

    // True when this state is the current state of the root host.
    bool is_current() const;
};

} // namespace bd
