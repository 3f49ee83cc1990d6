#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace bd {

class Transform;

// Physics queries and constants. Play happens in the XY plane; z is kept.
//
// Casts and overlaps see solid colliders only (triggers are skipped) on the layers of `layerMask`.
// They see the placements of the last sync: physics re-reads every collider's transform at the first
// query after a sync point, which is every physics step, every frame phase (a new frame, after
// Update, after LateUpdate, GUI, render, end of frame), adding, enabling or resizing a collider, and
// SyncTransforms(); objects moved by bodies and MoveSwept are always current. Code that moves objects
// by their transforms and queries again within one callback calls SyncTransforms() in between.
// A cast direction of length 1e-5 or less,
// or a negative distance, finds nothing. A collider the swept sphere already touches at the start
// is hit at distance 0; its hit point is the collider's surface point nearest the origin (the origin
// itself when it lies inside) and its normal points from there to the origin (-direction inside).
// Hits come sorted by distance, ties by the colliders' creation order, so equal inputs give equal
// answers in the same order. Main thread only.
class Physics final {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Acceleration of bodies that use gravity, in units per second squared.
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    // Surfaces this close count as touching for contacts and triggers, in units.
    static constexpr float kContactOffset = 1e-3f;

    // The first solid collider touched by a sphere of `radius` moving from `origin` along `direction`
    // for at most `maxDistance`.
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                float maxDistance = kInfinity,
                                                uint32_t layerMask = PhysicsLayers::kAllLayers);
    // Every solid collider touched along the same path, nearest first.
    static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = kInfinity,
                                                 uint32_t layerMask = PhysicsLayers::kAllLayers);
    // The solid colliders that share a point with the sphere (touching counts), in creation order.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                uint32_t layerMask = PhysicsLayers::kAllLayers);

    // Moves `moved` by `delta` in world space without stopping, and at once delivers trigger enter and
    // exit for every trigger pair that its colliders (at or below it) start, end or pass through on the
    // way, in the order met. Spheres are swept; boxes are tested at the end only. A pair entered this
    // way stays until a later swept move or physics step finds it apart. Contacts are left to the step.
    static void MoveSwept(Transform& moved, Vec3 delta);

    // Makes the next query re-read every collider's placement (costs one check per collider).
    static void SyncTransforms();
};

} // namespace bd
