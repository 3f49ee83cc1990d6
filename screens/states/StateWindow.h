#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

namespace bd {

class GameObject;
class GameState;

// The window of the side screens' states: made from a template on entry, gone on exit.
namespace StateWindow {
// Makes the window of template `name` for `state`; a network window's close calls `onClose`. Answers
// its object (none, with the error logged, when the template cannot be made).
GameObject* Make(std::string_view name, GameState* state, std::function<void()> onClose);
// Destroys the window when it still exists and forgets it.
void Destroy(Ref<GameObject>& go);
} // namespace StateWindow

} // namespace bd
