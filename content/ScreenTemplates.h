#pragma once

namespace bd {

// The windows and scenes of the start-up screens: the message box and the yes/no dialogs, the splash
// with the game's logo, the main menu's scene, the intro's scene, the social login's windows and
// the video offers.
class ScreenTemplates final {
public:
    ScreenTemplates() = delete;

    // Scenes below the first level scene.
    static constexpr int kMainMenuScene = 1;
    static constexpr int kIntroScene = 2;

    // Templates, logo textures and the two scenes; a second call is harmless.
    static void Register();
};

} // namespace bd
