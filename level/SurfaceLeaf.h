#pragma once

#include "engine/core/Component.h"

namespace bd {

class Collider;

// A leaf on a surface that scatters as bodies pass through its trigger and comes to rest again.
class SurfaceLeaf final : public Component {
    BD_TYPE(SurfaceLeaf, Component)
public:
    bool allowRotate = true;
    float reactionForce = 20;
    // Speed below which a pushed leaf is put to sleep; squared when the leaf starts.
    float sleepVelocity = 0.14f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool markedToStop() const { return markToStop_; }

private:
    bool markToStop_ = false;
};

} // namespace bd
