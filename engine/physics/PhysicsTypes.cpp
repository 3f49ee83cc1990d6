/*
 * Reaches the object and body through the stored collider at each call, so a default-made hit or
 * contact with no collider yields null.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"

namespace bd {

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Rigidbody* Collision::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

} // namespace bd
