/*
 * Declares a state that refers to its window through gui_go; GameObject is only forward-declared,
 * so users of the object need its header.
 */
#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The list of network players.
class State_NetGamers final : public GameState {
public:
    State_NetGamers() : GameState("NetGamers") {}

    static constexpr const char* kTemplate = "Net/Gui_NetGamers";

    void OnEnter() override;
    void OnExit() override;
    void OnReturn();

    Ref<GameObject> gui_go;
};

} // namespace bd
