#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// Keeps every state below it paused while a window handed to States::PushWaitGO exists.
class State_WaitGO final : public GameState {
public:
    State_WaitGO() : GameState("WaitGO") {}

    // Pops itself once the window is gone.
    void Update() override;
    // Destroys the window when it still exists.
    void OnExit() override;

    // The window waited for.
    Ref<GameObject> game_object;
};

} // namespace bd
