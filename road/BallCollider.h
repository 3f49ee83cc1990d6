#pragma once

#include "engine/core/Component.h"

namespace bd {

class Collider;
class GameObject;
struct Collision;

// Destroys balls that touch it (by contact, or by entering its trigger), as its flags say.
class BallCollider final : public Component {
    BD_TYPE(BallCollider, Component)

public:
    // A contact with `other`: its ball is destroyed with its effect when destroyBallOnCollide.
    void OnBallCollide(GameObject* other);
    // `other` entered the trigger: the same when destroyBallOnTrigger.
    void OnBallTrigger(GameObject* other);

    bool destroyBallOnCollide = false;
    bool destroyBallOnTrigger = false;

    // Physics hooks.
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace bd
