#pragma once

#include "engine/core/Math.h"

namespace bd {

class Collider;
class GameObject;
class Rigidbody;

// A half-line from `origin` along `direction` (normalised by the queries).
struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

// What a cast touched. Valid until the end of the frame (the collider may be destroyed then).
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;         // the touched point on the collider's surface
    Vec3 normal;        // unit surface normal there, pointing back toward the cast
    float distance = 0; // how far the cast's origin travelled before touching; 0 when already inside
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

// One physics contact as its receiver sees it; valid only during the callback.
struct Collision {
    Collider* collider = nullptr;     // the other collider
    Collider* thisCollider = nullptr; // the receiver's collider
    Vec3 point;                       // the first contact point, between the two surfaces
    Vec3 normal;                      // unit normal from the other collider toward the receiver's
    GameObject* gameObject() const;   // the other collider's object
    Rigidbody* rigidbody() const;     // the other collider's body, if any
};

} // namespace bd
