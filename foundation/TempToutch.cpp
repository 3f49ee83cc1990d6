/*
 * Sweeps a sphere from its object each frame; the first hit moves the object and sets the flag
 * that ends the search.
 */
#include "foundation/TempToutch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace bd {

void TempToutch::Update() {
    if (done) return;
    const SphereCollider* sphere = gameObject()->GetComponent<SphereCollider>();
    // Without a collider the cast has radius 0.
    const float radius = sphere ? sphere->radius() : 0.0f;
    const Vec3 forward{0, 0, 1};
    if (auto hit = Physics::SphereCast(transform().position(), radius, forward, kMaxDistance, kLayerMask)) {
        transform().SetPosition(transform().position() + forward * hit->distance);
        done = true;
    }
}

} // namespace bd
