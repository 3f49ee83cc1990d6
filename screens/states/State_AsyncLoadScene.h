#pragma once

#include "screens/states/GameState.h"

#include <string>

namespace bd {

// Loads a scene asynchronously behind the loading screen, then changes to the state that asked.
class State_AsyncLoadScene final : public GameState {
public:
    State_AsyncLoadScene() : GameState("AsyncLoadScene") {}

    // Loads the scene (by index when 0 or more, else by name) and then changes to `next_state`;
    // nothing when `next_state` is already current, a plain change when it is paused on the stack.
    // The state current before stays paused under the loader while the scene loads.
    void LoadScene(int scene_index, const std::string& scene_name, GameState* next_state);
    // Creates the loading screen from the game manager's template, kept across scene loads, and starts
    // the load with it. Fails when the template cannot be made.
    void CreteGUI(int scene_index, const std::string& scene_name);
    // Called by the loading screen when the scene is loaded: changes to the remembered state and forgets
    // it, or pops the loader when none is remembered.
    void EndLoading();

    // The state to change to when the load ends, or none.
    GameState* next_state = nullptr;
};

} // namespace bd
