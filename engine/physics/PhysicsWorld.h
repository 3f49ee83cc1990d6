#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bd {

class Collider;
class Rigidbody;
class Transform;

// The physics state behind Physics: registered colliders and bodies, the step and the reports.
// Made on first use; hooks the world's fixed step and end of frame, and empties on World::Reset.
class PhysicsWorld final {
public:
    static PhysicsWorld& Get();
    // The world if it was made, else null (for destructors, which must not make it).
    static PhysicsWorld* Existing();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ForgetCollider(Collider* c);
    void ColliderChanged(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);

    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          uint32_t layerMask);
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         uint32_t layerMask);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask);
    // The first collider along a ray, triggers included (pointer picking).
    std::optional<RaycastHit> Pick(const Ray& ray, float maxDistance, uint32_t layerMask);
    void MoveSwept(Transform& moved, Vec3 delta);
    // Re-reads every collider's placement before the next query.
    void SyncTransforms() { needsSync_ = true; }

    // One physics step of `dt` seconds: move the bodies, then report what touches.
    void Step(float dt);
    // Reports the ends of contacts whose collider went away during the frame.
    void EndFrame();
    void Clear();

    // True when the collider takes part in queries and contacts now.
    static bool Usable(const Collider* c);

private:
    PhysicsWorld();

    struct Candidate {
        Collider* other;
        float enter; // distance along the move where it was first touched
        Vec3 point;
        Vec3 normal; // from the other collider toward the moving one
    };

    std::vector<Collider*> CollidersOf(const Rigidbody* body);
    std::vector<Collider*> CollidersUnder(Transform& t);
    // Colliders touched by `mover` (a sphere) along the move that form trigger pairs with it.
    void TriggersAlong(Collider* mover, Vec3 dir, float length, const Rigidbody* ignoreBody,
                       const std::vector<Collider*>& ignore, std::vector<Candidate>& out);
    // The distance a body's sphere may travel before a solid collider blocks it.
    float FreeTravel(Collider* mover, Vec3 dir, float length, const Rigidbody* body);
    void MoveBody(Rigidbody* body, float dt, std::vector<ContactTracker::Event>& crossed);
    void FindPairs(std::map<ContactTracker::Key, ContactTracker::Pair>& next);
    std::optional<ContactTracker::Pair> TestPair(Collider* x, Collider* y) const;
    // Brings the broad phase up to date when a sync point passed since the last query.
    void EnsureSynced();

    BroadPhase broad_;
    ContactTracker contacts_;
    std::vector<Rigidbody*> bodies_; // sorted by instance id
    bool needsSync_ = true;
    int syncedFrame_ = -1;
};

} // namespace bd
