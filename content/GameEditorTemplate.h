#pragma once

namespace bd {

class GameObject;

// The parameter editor's object under the game manager, with its backdrop picture and tint.
class GameEditorTemplate final {
public:
    GameEditorTemplate() = delete;

    static constexpr const char* kName = "GameEditor";

    // Makes the object as a child of `gameManager`; it removes itself unless the editor is enabled.
    static GameObject* Build(GameObject& gameManager);
};

} // namespace bd
