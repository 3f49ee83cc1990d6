#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace bd {

class Candle;
class SphereCollider;

// A wisp of the candles level: flies across the screen to a point of its target zone weaving
// along a circle, and on its way flies straight to a nearby candle that is out and lights it. A
// fired ball that enters it kills it with its reward. A blind wisp never goes for a candle.
class WispAI final : public Component {
    BD_TYPE(WispAI, Component)

public:
    WispAI() = default;

    // --- Settings ------------------------------------------------------------------------------

    float spiralRadius = 1;
    std::string killFX;
    float attackRadius = 1;
    Vec2 moveSpeedRange{1, 2};
    // Radians per second.
    Vec2 spiralRotateSpeedRange{1, 2};
    float attackMoveSpeedFactor = 1;
    float radius = 0;
    Rect target_location{0, 0, 1, 1};
    // Extra speed of a forced wisp until it reaches its first target.
    float force_speed_factor = 1;
    bool disableCandleTargeting = false;
    int rewardCoins = 0;

    // Active wisps.
    static inline int count = 0;

    // --- Run-time state ------------------------------------------------------------------------

    float moveSpeed = 0;
    float spiralRotateSpeed = 0;
    Vec2 cur_pos;
    Vec2 target_pos;
    float spiral_angle = 0;
    Ref<Candle> target_candle;

    void Awake() override;
    // radius = the sphere collider's radius.
    void ReadRadius();
    void Start() override;
    void Update() override;
    // Debug layer: the attack circle.
    void OnDrawGizmos() override;
    void OnDestroy() override;

    // Draws the speeds and the first target; done once, before the first frame.
    void StartFlight();
    // One frame of flight with the level's step.
    void Step(float dt);
    void OnLostTarget();
    // Kills the wisp: its event always, its coins when asked, its sound and effect.
    void DestroyWisp(bool need_reward);
    Vec2 RandomTarget() const;

private:
    void Move(float dt);
    void Weave(float dt);
    void LookForCandle();
    void Attack(float dt);
    // A fired ball inside the wisp's sphere.
    bool IsHit() const;
    // Leaves the active count once.
    void Leave();

    Ref<SphereCollider> collider_;
    bool started_ = false;
    bool counted_ = false;
    bool gone_ = false;
};

} // namespace bd
