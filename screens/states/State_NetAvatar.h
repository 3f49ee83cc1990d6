#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The avatar choice of the network game.
class State_NetAvatar final : public GameState {
public:
    State_NetAvatar() : GameState("NetAvatar") {}

    static constexpr const char* kTemplate = "Net/Gui_NetAvatar";

    void OnEnter() override;
    void OnExit() override;
    // Asks the lobby to refresh, then pops.
    void OnReturn();

    // For the window.
    bool loadAvatar = false;
    Ref<GameObject> gui_go;
};

} // namespace bd
