/*
 * Ties a shape component to the physics world: enabling registers it, disabling removes it and
 * destruction makes the world forget it. The shape, bounds and ray cast here are computed from the
 * current transform, not from the broad phase's cache, so they need no sync.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerEvents.h"
#include "engine/physics/Rigidbody.h"

namespace bd {

Collider::~Collider() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->ForgetCollider(this);
}

void Collider::SetTrigger(bool on) {
    isTrigger_ = on;
}

void Collider::SetCenter(Vec3 c) {
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // An unregistered collider has no cached shape to refresh; registering computes it anew.
    if (proxy_ >= 0) PhysicsWorld::Get().ColliderChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

WorldShape Collider::worldShape() const {
    return ShapeFor(transform().localToWorldMatrix());
}

Aabb Collider::bounds() const {
    return Narrowphase::Bounds(worldShape());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    if (proxy_ < 0 || IsDestroying() || gameObject()->IsDestroying()) return std::nullopt;
    float len = ray.direction.Length();
    // Written as negations so that a NaN length or distance is rejected too.
    if (!(len > 1e-5f) || !(maxDistance >= 0)) return std::nullopt;
    Vec3 dir = ray.direction / len;
    // A sphere of radius 0 is a ray. The direction is normalised, so (0, 0, 2) with a maximum of 5
    // reaches 5 units, not 10.
    auto c = Narrowphase::SphereCast(ray.origin, 0, dir, maxDistance, worldShape());
    if (!c) return std::nullopt;
    RaycastHit hit;
    hit.collider = const_cast<Collider*>(this);
    hit.point = c->point;
    hit.normal = c->normal;
    hit.distance = c->distance;
    return hit;
}

void Collider::OnEnable() {
    PointerEvents::Install();
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Get().ForgetCollider(this);
}

} // namespace bd
