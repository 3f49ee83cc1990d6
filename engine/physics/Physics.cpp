/*
 * Forwards each static call unchanged to the single PhysicsWorld, where input checks, syncing and
 * result ordering take place. PhysicsWorld::Get builds the world on first use, so even a first
 * query made here installs its step and end-of-frame hooks as a side effect.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace bd {

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              uint32_t layerMask) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               uint32_t layerMask) {
    return PhysicsWorld::Get().SphereCastAll(origin, radius, direction, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask);
}

void Physics::MoveSwept(Transform& moved, Vec3 delta) {
    PhysicsWorld::Get().MoveSwept(moved, delta);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

} // namespace bd
