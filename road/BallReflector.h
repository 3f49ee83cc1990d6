#pragma once

#include "engine/core/Component.h"

namespace bd {

class GameObject;

// Re-fires a ball that enters it, away from its centre in the play plane.
class BallReflector final : public Component {
    BD_TYPE(BallReflector, Component)

public:
    void Start() override;
    void OnBallEnter(GameObject* other);
};

} // namespace bd
