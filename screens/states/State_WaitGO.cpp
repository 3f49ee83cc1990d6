#include "screens/states/State_WaitGO.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bd {

void State_WaitGO::Update() {
    if (!game_object.alive()) PopState();
}

void State_WaitGO::OnExit() {
    GameState::OnExit();
    // A window destroyed earlier in this frame is still alive; a second destroy does nothing.
    if (GameObject* window = game_object.get()) World::Destroy(window);
    game_object.reset();
}

} // namespace bd
