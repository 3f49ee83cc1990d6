#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Lets the player choose between the progress saved on the server and the local one.
class State_SaveProgress final : public GameState {
public:
    State_SaveProgress() : GameState("SaveProgress") {}

    // Pushes the state on the root host; nothing while the state stack is not running.
    static void Show();
};

} // namespace bd
