#pragma once

namespace bd {

// The scene "Intro": the opening cut-scene before the first level, drawn in code.
struct IntroScene {
    // Builds the scene's objects (the camera, the four scenes and the cut-scene player).
    static void Build();
};

} // namespace bd
