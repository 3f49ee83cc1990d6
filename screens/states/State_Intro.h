#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The intro cutscene, played in the scene "Intro"; it leads to the first level or the map.
class State_Intro final : public GameState {
public:
    State_Intro() : GameState("Intro") {}

    static constexpr const char* STATE_SCENE = "Intro";

    // Loads the scene "Intro" through the loader.
    void ChangeToThis() override;
    // Clears the cutscene's end and marks the intro as shown.
    void OnEnter() override;
    // The player's cancel or the cutscene's end: OnFinish().
    void Update() override;
    // The map for a player past level 1, one who played it or one without lives; else level 1.
    void OnFinish();
};

} // namespace bd
