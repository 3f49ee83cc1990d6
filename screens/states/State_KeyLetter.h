#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The key letter of a locked level.
class State_KeyLetter final : public GameState {
public:
    State_KeyLetter() : GameState("KeyLetter") {}

    static constexpr const char* kTemplate = "Gui_KeyLetter";

    void OnEnter() override;
    void OnExit() override;
    void OnReturn();

    Ref<GameObject> gui_go;
};

} // namespace bd
