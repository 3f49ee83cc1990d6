#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

class Camera;

// Keeps a world rectangle in view: the camera's orthographic size follows the window's aspect.
class FitCameraToField final : public Component {
    BD_TYPE(FitCameraToField, Component)
public:
    Rect field{-8, -6, 16, 12};
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

// Turns a ball sprite through its rolling frames.
class RollingBall final : public Component {
    BD_TYPE(RollingBall, Component)
public:
    int type = 0;
    float framesPerSecond = 12;
    void Update() override;

private:
    float phase_ = 0;
};

// A picture of the procedural art: a camera-fitted field with a road, a hole, a launcher and a few
// balls of every colour, stars, coins, hearts and a sparkle. Built by the window mode and screenshots.
class ArtTestScene final {
public:
    // Makes the scene's objects (Art::Init first if needed); answers the camera.
    static Camera* Build();
};

} // namespace bd
