/*
 * Declares a game state that names its window template, holds one reference to a game object, and
 * overrides entering and leaving.
 */
#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// Announces a new network level.
class State_NetNewLevel final : public GameState {
public:
    State_NetNewLevel() : GameState("NetNewLevel") {}

    static constexpr const char* kTemplate = "Net/Gui_NetNewLevel";

    void OnEnter() override;
    void OnExit() override;
    void OnReturn();

    Ref<GameObject> gui_go;
};

} // namespace bd
