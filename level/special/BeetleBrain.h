#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "road/BallRef.h"

#include <string>

namespace bd {

class Animation;
class GameObject;

// A beetle of a roulette level: flies across the screen carrying a ball, throws it at ring balls
// it sees ahead within fireDistance, slows down and dies afterFireTime later.
class BeetleBrain final : public Component {
    BD_TYPE(BeetleBrain, Component)

public:
    BeetleBrain() = default;

    // --- Settings ------------------------------------------------------------------------------

    // Where the carried ball sits.
    Ref<GameObject> ballPosition;
    // Units per second.
    Vec3 velocity;
    float fireDistance = 1;
    float yFireOffset = 0;
    float radius = 1;
    float speedFactorAfterFire = 1;
    std::string dieFX;
    float afterFireTime = 1;
    // The sprite animation ("Beetle Fly", "Beetle Attack") and the attack clip whose marks call
    // ThrowBall and OnEndAttack.
    Ref<Animation> spriteAnimation;
    Ref<Animation> attackAnimation;
    std::string attackClip = "Attack";

    // --- Run-time state ------------------------------------------------------------------------

    BallRef ball;
    bool is_fire = false;

    void Awake() override;
    void Update() override;
    // Debug layer: the fire ray.
    void OnDrawGizmos() override;

    // One frame with the level's step.
    void Step(float dt);
    // Ring balls ahead within fireDistance, with the beetle far enough inside the screen.
    bool FireTest() const;
    void StartAttack();
    void ThrowBall();
    void OnEndAttack();
    void DieWitchFX();
};

} // namespace bd
