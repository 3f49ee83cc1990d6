#pragma once

namespace bd {

// The game's start: draws the art, makes the sounds, registers the templates and the root scene
// (index 0, "Root": a camera with the audio listener, and the game manager's spawner), then loads
// it, which makes the game manager. Call once, after the devices and the settings store are set up
// and before the first frame.
class Boot final {
public:
    Boot() = delete;

    static constexpr int kRootScene = 0;
    static constexpr const char* kRootSceneName = "Root";

    // Answers false when the root scene could not be loaded.
    static bool Start();
};

} // namespace bd
