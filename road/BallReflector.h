#pragma once

#include "engine/core/Component.h"

namespace bd {

class Collider;
class GameObject;
struct Collision;

// Re-fires a ball that enters it, away from its centre in the play plane.
class BallReflector final : public Component {
    BD_TYPE(BallReflector, Component)

public:
    void Start() override;
    void OnBallEnter(GameObject* other);

    // Physics hooks.
    void OnTriggerEnter(Collider& other) override;
};

} // namespace bd
