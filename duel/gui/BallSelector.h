#pragma once

#include "engine/core/Component.h"

namespace bd {

// The pop-up that lets the player pick the colour of the launcher's current ball; made from a template
// by the duel rules, which wait until it is gone.
class BallSelector final : public Component {
    BD_TYPE(BallSelector, Component)

public:
    BallSelector() = default;

    // Bit i set: colour i is offered.
    int ballsMask = 255;
};

} // namespace bd
