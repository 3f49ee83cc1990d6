#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

// The visual of a plane's shot, carried inside the shot's ball: its damage, charge and hit bursts.
class FireBall final : public Component {
    BD_TYPE(FireBall, Component)

public:
    // Debug layer: the blast spheres.
    void OnDrawGizmos() override;

    float damage = 0;
    // The charge the shot was fired with, 0 … 1.
    float damageK1 = 0;
    // Blast radius at charge 1; a shot's blast radius is maxDamageRadius × damageK1.
    float maxDamageRadius = 1;
    std::string dieParticles;
    std::string bigDieParticles;
    float showBigFfterK1Damage = 0.5f;

    // The hit bursts, just in front of the shot.
    void OnDie();
};

} // namespace bd
