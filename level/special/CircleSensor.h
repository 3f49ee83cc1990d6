#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

class SphereCollider;
class Transform;

// An amulet of the roulette level: a ring ball inside its sphere loses the level. At a won level's
// end it dies with its effect.
class CircleSensor final : public Component {
    BD_TYPE(CircleSensor, Component)

public:
    CircleSensor() = default;

    // Template of the effect of its death.
    std::string dieFX = "Roulette/AmuletDie";

    // Makes its collider a trigger.
    void Awake() override;
    // Reports the first living ring ball inside its sphere to the running level.
    void Update() override;
    // The spell sound of red, the death effect, and the amulet's object goes.
    void Die();
    // The sphere's world radius (0 without a collider).
    float Radius() const;

private:
    Transform* cached_transform_ = nullptr;
    SphereCollider* collider_ = nullptr;
};

} // namespace bd
