#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "road/Ball.h"

#include <array>

namespace bd {

class ParticleSystem;
class Rocket;

// The launcher's swap flash: after each swap a burst in the colour of the new current ball, on the
// launcher and (optionally) on the aim pointer.
class RocketSwapBallsFX final : public Component {
    BD_TYPE(RocketSwapBallsFX, Component)

public:
    RocketSwapBallsFX() = default;

    void Start() override;
    void Update() override;

    Ref<ParticleSystem> ps;
    Ref<ParticleSystem> psPointer;
    Ref<Rocket> rocket;
    int oldSwapBallCounter = 0;
    // The flash colour of each ball colour, from the ball table.
    std::array<Color, kBallColorCount> colors{};
};

} // namespace bd
