#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/PhysicsTypes.h"

#include <optional>

namespace bd {

class Rigidbody;

// The base of the physics shapes on an object. A collider takes part in queries and contacts
// while it is enabled and its object active; its placement follows the object's transform.
class Collider : public Component {
    BD_TYPE(Collider, Component)
public:
    ~Collider() override;

    // A trigger reports enter/stay/exit of what passes through it, makes no contacts and is
    // skipped by sphere casts and overlaps.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);
    // Centre of the shape in the object's local space.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);

    // The body that moves this collider: the nearest one on its object or an ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    // World bounds of the shape at the object's current placement.
    Aabb bounds() const;
    // The shape placed by the object's current transform.
    WorldShape worldShape() const;

    // Casts `ray` against this collider alone (any layer, trigger or not), up to `maxDistance`.
    // A ray starting inside hits at distance 0. None when the collider is disabled or inactive.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // The shape in world space for an object placed by `localToWorld`: its centre is
    // `localToWorld.MultiplyPoint(center())`, the rest comes from the matrix's other columns only
    // (the broad phase moves a shape whose object only moved by placing that centre again).
    virtual WorldShape ShapeFor(const Mat4& localToWorld) const = 0;
    // Subclasses call this after changing their size.
    void ShapeChanged();

private:
    friend class BroadPhase;
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec3 center_;
    int proxy_ = -1; // broad phase slot while registered
};

} // namespace bd
