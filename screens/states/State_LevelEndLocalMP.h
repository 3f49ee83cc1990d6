#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class BaseLevel;
class GameObject;
class Gui_LevelEndLocalMP;

// The end of a local two-player game: its window offers a new game or leaves.
class State_LevelEndLocalMP final : public GameState {
public:
    State_LevelEndLocalMP() : GameState("level_end_local_mp") {}

    static constexpr const char* kTemplate = "Gui_LevelEndLocalMP";

    // Pushes the state on the root host.
    void show();
    void OnEnter() override;
    void OnExit() override;

    Ref<BaseLevel> level;
    Ref<GameObject> gui_go;
    Ref<Gui_LevelEndLocalMP> gui;
};

} // namespace bd
