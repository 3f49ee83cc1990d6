#pragma once

#include <string>
#include <vector>

namespace bd {

class Camera;
class GameObject;

// The authors' test scenes, registered by name beside the level scenes (`beadline --scene NAME`):
// "DebugOverlay" (frame rate, input lag, object adjuster), "DebugGui" (skins, windows, text styles,
// tiled textures) and "DebugMotion" (tweens, animations, spline, cast, trigger and reference tests).
class DebugScenes final {
public:
    DebugScenes() = delete;

    static constexpr int kFirstSceneIndex = 900;

    // Registers the scenes once.
    static void Register();
    static const std::vector<std::string>& Names();

    // The scenes' builders.
    static void BuildOverlay();
    static void BuildGui();
    static void BuildMotion();

    // A camera over a small field with a launcher tagged "Player"; answers the launcher.
    static GameObject* BuildField();
};

} // namespace bd
