#pragma once

#include <string>

namespace bd {

// The level scenes built in code, registered with the scene manager at the scene index of
// their level number (level 1 at the game's first level scene index).
class LevelScenes final {
public:
    LevelScenes() = delete;

    // Registers every level scene and the templates they use; later calls do nothing.
    static void Register();
    static bool HasLevel(int levelNum);
    // The scene index of a level (the game manager's numbering, else the default first index);
    // -1 for a level without a scene here.
    static int SceneIndexOf(int levelNum);
    // "lv" + the level number.
    static std::string SceneNameOf(int levelNum);
};

} // namespace bd
