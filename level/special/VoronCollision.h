#pragma once

#include "engine/core/Component.h"

namespace bd {

class Ball;
class Collider;
struct Collision;

// A crow's hit box, on a child of the crow: a plane's shot that strikes it is consumed, hurts the
// crow and, by its blast, every crow near it.
class VoronCollision final : public Component {
    BD_TYPE(VoronCollision, Component)

public:
    // A shot striking the hit box while it lies right of this world x does no damage.
    float maxVoronHitDistance = 6;

    void OnBall(Ball* ball);

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

} // namespace bd
