#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "road/BallGenerator.h"

namespace bd {

// A launcher. Only the members used so far.
class Rocket : public Component {
    BD_TYPE(Rocket, Component)

public:
    Rocket() = default;

    // The current launcher.
    static Ref<Rocket> current;

    // The override event's colour when it gives one, else the launcher's own generator's.
    virtual BALL_TYPE GenerateNextBall();

    BallGenerator ball_generator;
};

} // namespace bd
