#pragma once

namespace bd {

class Camera;

// A picture of the procedural art: a camera-fitted field with a road, a hole, a launcher and a few
// balls of every colour, stars, coins, hearts and a sparkle. Built by the window mode and screenshots.
class ArtTestScene final {
public:
    // Makes the scene's objects (Art::Init first if needed); answers the camera.
    static Camera* Build();
};

} // namespace bd
