#pragma once

namespace bd {

// The world map's scenes, "SelectLevel" (levels 1 to 91) and "SelectLevel2" (92 to 180), each
// holding its map window with its overlay and progress effects, its backdrop and its ravens, and
// the windows the map opens: the duel, mini-game and additional-level info windows, the notice that
// a level does not exist, the share window and the ask-to-rate window.
class MapTemplates final {
public:
    MapTemplates() = delete;

    // Scenes below the first level scene.
    static constexpr int kFirstMapScene = 3;
    static constexpr int kSecondMapScene = 4;

    // Templates and the two scenes; a second call is harmless.
    static void Register();
};

} // namespace bd
