#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "level/WinReward.h"
#include "road/Bonus.h"

#include <string>

namespace bd {

class Animation;
class Ball;

// A crow of the plane level: flies left, takes hits, falls when its life is gone and drops coins.
// Counted out when its object is disabled.
class VoronCtrl final : public Component {
    BD_TYPE(VoronCtrl, Component)

public:
    Vec2 speedVector;
    float fallSpeed = 1;
    std::string dieParticles;
    std::string hitParticles;
    float life = 1;
    float collideDamage = 1;
    float animPlaySpeedFactor = 1;
    WinReward killReward;
    float _rewardSpeedFactor = 2.5f;
    float throwSpread = 1;
    // The sprite animation ("VoronFlyAnim", "VoronDieAnim"), found in the children at creation.
    Ref<Animation> sprite_animation;

    void Awake() override;
    // Debug layer: the throw spread.
    void OnDrawGizmos() override;
    void Update() override;
    void OnDisable() override;
    void OnMessage(std::string_view name) override;

    // Applies damage; true when this hit killed the crow.
    bool OnHit(float damage);
    void SetAnimationPhase(float phase_k1, float speed_factor);
    // Drops one coin; none when the level's coin limit refuses it.
    Ball* ThrowReward(Vec3 position, COINT_TYPE kind, float spread);
    // Turns the crow into a falling body.
    void Die();
    // The border message: the crow's object goes.
    void OnBorder();
    // The reward at death.
    void DropReward();
    // A negative coin reward −c drops its one coin when the draw r in 0 … 99 is at most c.
    static bool RewardChanceHits(int coins, int r) { return r <= -coins; }

private:
    bool counted_ = false;
};

} // namespace bd
