/*
 * Moves bodies, tracks which colliders touch and answers spatial queries over one broad phase of
 * collider proxies. A fixed step syncs placements, moves each usable body as far as solids allow,
 * gathers the touching pairs and has the contact tracker turn the change into reports, which are
 * delivered last. Queries sync if needed, let the broad phase propose proxies and leave the
 * decision to Narrowphase. Colliders and bodies are held by raw pointer, so they must be taken out
 * before they are freed. Bodies and query results are ordered by instance id where a tie-break is
 * needed, never by address.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

using Key = ContactTracker::Key;
using Pair = ContactTracker::Pair;
using Event = ContactTracker::Event;
using Phase = ContactTracker::Phase;

constexpr float kMinDirection = 1e-5f;
constexpr float kInf = Physics::kInfinity;

bool Normalize(Vec3 v, Vec3& out) {
    float len = v.Length();
    // Written as a negated comparison so that a NaN length fails too. On failure `out` is left
    // untouched.
    if (!(len > kMinDirection) || !std::isfinite(len)) return false;
    out = v / len;
    return true;
}

bool OnMask(const Collider* c, uint32_t mask) {
    return (mask & PhysicsLayers::MaskOf(c->gameObject()->layer)) != 0;
}

bool LayersTouch(const Collider* x, const Collider* y) {
    return PhysicsLayers::Collides(x->gameObject()->layer, y->gameObject()->layer);
}

RaycastHit ToHit(Collider* c, const CastContact& k) {
    RaycastHit h;
    h.collider = c;
    h.point = k.point;
    h.normal = k.normal;
    h.distance = k.distance;
    return h;
}

bool HitBefore(const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->GetInstanceID() < y.collider->GetInstanceID();
}

bool BodyUsable(const Rigidbody* b) {
    return b->enabled() && !b->IsDestroying() && !b->gameObject()->IsDestroying();
}

} // namespace

namespace {
PhysicsWorld* g_world = nullptr;
} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never freed: colliders may be destroyed during static destruction, after any static here.
    if (!g_world) g_world = new PhysicsWorld();
    return *g_world;
}

// Creates nothing, unlike Get, so the result is null until the first Get.
PhysicsWorld* PhysicsWorld::Existing() {
    return g_world;
}

PhysicsWorld::PhysicsWorld() {
    World& w = World::Get();
    w.AddHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime); });
    w.AddHook(FramePhase::EndOfFrame, [this] { EndFrame(); });
    // Each frame phase may have moved things: the first query after it re-reads the placements.
    for (FramePhase phase : {FramePhase::AfterUpdate, FramePhase::AfterLateUpdate, FramePhase::GUI,
                             FramePhase::Render, FramePhase::EndOfFrame})
        w.AddHook(phase, [this] { needsSync_ = true; });
    w.AddResetListener([this] { Clear(); });
}

void PhysicsWorld::EnsureSynced() {
    // The frame number catches a new frame, for which no hook sets the flag.
    if (!needsSync_ && syncedFrame_ == Time::frameCount) return;
    broad_.Sync();
    needsSync_ = false;
    syncedFrame_ = Time::frameCount;
}

// A true result also guarantees a valid proxy index, which callers rely on when they pass proxy_
// to the broad phase.
bool PhysicsWorld::Usable(const Collider* c) {
    return c && c->proxy_ >= 0 && !c->IsDestroying() && c->gameObject() && !c->gameObject()->IsDestroying();
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->proxy_ < 0) c->proxy_ = broad_.Add(c);
    needsSync_ = true; // it is often placed right after it is added
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    // Its pairs stay until the end of the frame or the next step, which report their exit.
    if (c->proxy_ < 0) return;
    broad_.Remove(c->proxy_);
    // From here on Usable rejects the collider, and a second removal does nothing.
    c->proxy_ = -1;
}

void PhysicsWorld::ForgetCollider(Collider* c) {
    RemoveCollider(c);
    // The tracker holds raw pointers, so pairs left behind would refer to a freed collider.
    contacts_.Forget(c);
}

void PhysicsWorld::ColliderChanged(Collider* c) {
    if (c->proxy_ < 0) return;
    broad_.MarkDirty(c->proxy_);
    needsSync_ = true;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (b->registered_) return;
    b->registered_ = true;
    // Keeps the list sorted by instance id, so bodies move in the same order however they were
    // enabled.
    auto at = std::lower_bound(bodies_.begin(), bodies_.end(), b, [](const Rigidbody* x, const Rigidbody* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    });
    bodies_.insert(at, b);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    if (!b->registered_) return;
    b->registered_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
}

void PhysicsWorld::Clear() {
    // Has to run before broad_.Clear(), which empties the list walked here. An index left in place
    // would make Usable accept a collider that has no proxy, and AddCollider would not add it
    // again.
    for (Collider* c : broad_.Colliders())
        c->proxy_ = -1;
    broad_.Clear();
    contacts_.Clear();
    for (Rigidbody* b : bodies_)
        b->registered_ = false;
    bodies_.clear();
    needsSync_ = true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    Vec3 dir;
    // The negated comparison turns away a NaN distance as well as a negative one.
    if (!Normalize(direction, dir) || !(maxDistance >= 0)) return hits;
    radius = radius > 0 ? radius : 0;
    EnsureSynced();
    broad_.QuerySweep(origin, dir, maxDistance, radius, [&](const BroadPhase::Proxy& p) {
        Collider* c = p.collider;
        if (!c->isTrigger() && OnMask(c, layerMask) && Usable(c))
            if (auto k = Narrowphase::SphereCast(origin, radius, dir, maxDistance, p.shape))
                hits.push_back(ToHit(c, *k));
        // Farther colliders are wanted too, so a hit does not shorten the sweep; SphereCast
        // returns its best distance instead.
        return kInf;
    });
    std::sort(hits.begin(), hits.end(), HitBefore);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, uint32_t layerMask) {
    Vec3 dir;
    if (!Normalize(direction, dir) || !(maxDistance >= 0)) return std::nullopt;
    radius = radius > 0 ? radius : 0;
    EnsureSynced();
    std::optional<RaycastHit> best;
    broad_.QuerySweep(origin, dir, maxDistance, radius, [&](const BroadPhase::Proxy& p) {
        Collider* c = p.collider;
        // The limit is inclusive, so an equally distant collider is still found and HitBefore can
        // settle the tie: after a hit at 3 by id 9, one at 3 by id 4 replaces it.
        float limit = best ? best->distance : maxDistance;
        if (!c->isTrigger() && OnMask(c, layerMask) && Usable(c))
            if (auto k = Narrowphase::SphereCast(origin, radius, dir, limit, p.shape)) {
                RaycastHit h = ToHit(c, *k);
                if (!best || HitBefore(h, *best)) best = h;
            }
        return best ? best->distance : maxDistance;
    });
    return best;
}

// Unlike the other casts, this one sees triggers as well as solid colliders.
std::optional<RaycastHit> PhysicsWorld::Pick(const Ray& ray, float maxDistance, uint32_t layerMask) {
    Vec3 dir;
    if (!Normalize(ray.direction, dir) || !(maxDistance >= 0)) return std::nullopt;
    EnsureSynced();
    std::optional<RaycastHit> best;
    broad_.QuerySweep(ray.origin, dir, maxDistance, 0, [&](const BroadPhase::Proxy& p) {
        Collider* c = p.collider;
        if (OnMask(c, layerMask) && Usable(c))
            if (auto k = Narrowphase::SphereCast(ray.origin, 0, dir, maxDistance, p.shape)) {
                RaycastHit h = ToHit(c, *k);
                if (!best || HitBefore(h, *best)) best = h;
            }
        return kInf;
    });
    return best;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    radius = radius > 0 ? radius : 0;
    EnsureSynced();
    Aabb box{center - Vec3(radius, radius, radius), center + Vec3(radius, radius, radius)};
    // The box reaches past the sphere at its corners, so SphereTouches makes the exact decision.
    broad_.QueryBox(box, [&](const BroadPhase::Proxy& p) {
        Collider* c = p.collider;
        if (!c->isTrigger() && OnMask(c, layerMask) && Usable(c) &&
            Narrowphase::SphereTouches(center, radius, p.shape))
            out.push_back(c);
    });
    std::sort(out.begin(), out.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    return out;
}

std::optional<Pair> PhysicsWorld::TestPair(Collider* x, Collider* y) const {
    if (x == y || !Usable(x) || !Usable(y) || !LayersTouch(x, y)) return std::nullopt;
    Rigidbody* bx = x->attachedRigidbody();
    // Colliders of one body never pair with each other. Two colliders without a body both give
    // null here, which must not count as sharing one.
    if (bx && bx == y->attachedRigidbody()) return std::nullopt;
    auto k = Narrowphase::Overlap(broad_.Get(x->proxy_).shape, broad_.Get(y->proxy_).shape,
                                  Physics::kContactOffset);
    if (!k) return std::nullopt;
    // Overlap's normal points from its second shape to its first, which is the direction MakePair
    // expects for x and y in this order.
    return ContactTracker::MakePair(x, y, x->isTrigger() || y->isTrigger(), k->point, k->normal);
}

std::vector<Collider*> PhysicsWorld::CollidersOf(const Rigidbody* body) {
    std::vector<Collider*> out;
    // The hierarchy can hold nested bodies, whose colliders belong to them, so the attached body
    // is compared as well.
    for (Collider* c : body->gameObject()->GetComponentsInChildren<Collider>())
        if (Usable(c) && c->attachedRigidbody() == body) out.push_back(c);
    return out;
}

// Keeps colliders of nested bodies too, because moving a transform carries everything below it.
std::vector<Collider*> PhysicsWorld::CollidersUnder(Transform& t) {
    std::vector<Collider*> out;
    for (Collider* c : t.gameObject()->GetComponentsInChildren<Collider>())
        if (Usable(c)) out.push_back(c);
    return out;
}

// Returns how far the mover gets along `dir` before a solid collider of another body, or of none,
// stops it. The mover must be a sphere, since the sweep uses its radius.
float PhysicsWorld::FreeTravel(Collider* mover, Vec3 dir, float length, const Rigidbody* body) {
    const WorldShape& s = broad_.Get(mover->proxy_).shape;
    float best = length;
    broad_.QuerySweep(s.center, dir, length, s.radius, [&](const BroadPhase::Proxy& p) {
        Collider* d = p.collider;
        if (d == mover || d->isTrigger() || !Usable(d) || !LayersTouch(mover, d) ||
            d->attachedRigidbody() == body)
            return best;
        // A ball resting on a floor has normal (0, 1, 0): moving along +x gives a dot product of 0
        // and it slides freely, moving down gives -1 and the travel becomes 0.
        if (auto k = Narrowphase::SphereCast(s.center, s.radius, dir, best, p.shape)) {
            // Already touching: blocked only when moving into it.
            if (k->distance > 0 || Vec3::Dot(dir, k->normal) < 0) best = std::min(best, k->distance);
        }
        return best;
    });
    return best;
}

void PhysicsWorld::TriggersAlong(Collider* mover, Vec3 dir, float length, const Rigidbody* ignoreBody,
                                 const std::vector<Collider*>& ignore, std::vector<Candidate>& out) {
    const BroadPhase::Proxy& mp = broad_.Get(mover->proxy_);
    // Only spheres are swept; a box adds no candidates and is left to the test at its end
    // position.
    if (mp.shape.kind != WorldShape::Kind::Sphere || length <= 0) return;
    WorldShape s = mp.shape;
    broad_.QuerySweep(s.center, dir, length, s.radius, [&](const BroadPhase::Proxy& p) {
        Collider* d = p.collider;
        if (d == mover || !Usable(d) || !(mover->isTrigger() || d->isTrigger()) || !LayersTouch(mover, d))
            return kInf;
        // The null check matters: without it, a call with no body to ignore would skip every
        // collider that has no body.
        if (ignoreBody && d->attachedRigidbody() == ignoreBody) return kInf;
        if (std::find(ignore.begin(), ignore.end(), d) != ignore.end()) return kInf;
        if (auto k = Narrowphase::SphereCast(s.center, s.radius, dir, length, p.shape))
            out.push_back({d, k->distance, k->point, k->normal});
        return kInf;
    });
}

void PhysicsWorld::MoveBody(Rigidbody* body, float dt, std::vector<Event>& crossed) {
    if (body->IsSleeping()) return;
    Vec3 v = body->velocity;
    if (body->useGravity) v += Physics::kGravity * dt;
    if (body->freezePositionZ) v.z = 0;
    // Dividing keeps the factor between 0 and 1 however large the drag, so drag never reverses the
    // motion: drag 2 with dt 0.5 gives 1 / (1 + 1) = 0.5.
    if (body->drag > 0) v = v * (1 / (1 + body->drag * dt));
    body->velocity = v;
    if (body->angularVelocity != 0) {
        if (body->angularDrag > 0) body->angularVelocity /= 1 + body->angularDrag * dt;
        Transform& turned = body->transform();
        // The spin is in radians per second and about z only; Euler is given degrees.
        turned.SetRotation(Quat::Euler(0, 0, body->angularVelocity * kRad2Deg * dt) * turned.rotation());
    }
    Vec3 dir;
    // A step of 1e-5 units or less leaves the position alone, while the velocity computed above is
    // kept.
    if (!Normalize(v * dt, dir)) return;
    float length = (v * dt).Length();

    std::vector<Collider*> colliders = CollidersOf(body);
    // The body moves as one piece, so its most restricted solid sphere decides: free travels of
    // 0.4 and 0.9 in a step of 1 give 0.4. Boxes and triggers do not hold it back.
    float travel = length;
    for (Collider* c : colliders)
        if (!c->isTrigger() && broad_.Get(c->proxy_).shape.kind == WorldShape::Kind::Sphere)
            travel = std::min(travel, FreeTravel(c, dir, length, body));

    // Collected before the move, because the sweeps start from the placements stored in the broad
    // phase, and only over the distance really travelled.
    std::vector<std::pair<Collider*, Candidate>> passed;
    for (Collider* c : colliders) {
        std::vector<Candidate> found;
        TriggersAlong(c, dir, travel, body, {}, found);
        for (const Candidate& k : found)
            passed.emplace_back(c, k);
    }

    Transform& t = body->transform();
    t.SetPosition(t.position() + dir * travel);
    // Everything below moved with it, colliders of nested bodies included.
    for (Collider* c : CollidersUnder(t))
        broad_.SyncOne(c->proxy_);

    // Triggers gone through within this step: the pair diff after the step cannot see them.
    for (auto& [c, k] : passed) {
        // A pair already tracked, or still touching at the end, gets its reports from Replace
        // after the step. Adding it here would report the enter twice or send a false exit.
        if (contacts_.Find(ContactTracker::KeyOf(c, k.other)) || TestPair(c, k.other)) continue;
        Pair p = ContactTracker::MakePair(c, k.other, true, k.point, k.normal);
        crossed.push_back({Phase::Enter, p});
        crossed.push_back({Phase::Exit, p});
    }
}

// Starts from bodies, so two colliders without one are not paired here unless a swept move had
// entered them.
void PhysicsWorld::FindPairs(std::map<Key, Pair>& next) {
    for (Rigidbody* body : bodies_) {
        if (!BodyUsable(body)) continue;
        for (Collider* c : CollidersOf(body)) {
            // Grown by the contact offset because TestPair also accepts surfaces that are that far
            // apart.
            Aabb box = broad_.Get(c->proxy_).bounds.Expanded(Physics::kContactOffset);
            broad_.QueryBox(box, [&](const BroadPhase::Proxy& p) {
                Collider* d = p.collider;
                if (d == c) return;
                Key k = ContactTracker::KeyOf(c, d);
                // When both colliders belong to bodies the pair turns up once from each side; the
                // second visit is skipped.
                if (next.count(k)) return;
                if (auto pair = TestPair(c, d)) next[k] = *pair;
            });
        }
    }
    // Pairs entered by a swept move last while they overlap, with or without a body.
    for (const auto& [k, pair] : contacts_.pairs()) {
        if (!pair.swept || next.count(k)) continue;
        if (auto p = TestPair(pair.a, pair.b); p && p->trigger) {
            // TestPair builds a new pair without this mark; if it were not set again, a pair
            // without a body would be lost at the following step.
            p->swept = true;
            next[k] = *p;
        }
    }
}

void PhysicsWorld::Step(float dt) {
    broad_.Sync();
    needsSync_ = false;
    syncedFrame_ = Time::frameCount;
    std::vector<Event> events;
    // Loops over a copy so that a change to bodies_ during the moves cannot invalidate the
    // iteration; the checks below pass over bodies that have gone or been unregistered meanwhile.
    std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (const Ref<Rigidbody>& r : bodies)
        if (Rigidbody* b = r.get(); b && b->registered_ && BodyUsable(b)) MoveBody(b, dt, events);
    std::map<Key, Pair> next;
    FindPairs(next);
    // The new pair set is in place before any callback runs, so a receiver that calls MoveSwept
    // works on current pairs. Pass-through reports from the moves are already in the list and come
    // first.
    contacts_.Replace(std::move(next), events);
    contacts_.Dispatch(events);
    needsSync_ = true; // the next FixedUpdate round or Update follows
}

void PhysicsWorld::EndFrame() {
    std::vector<Event> events;
    // Settles the exits owed for colliders removed since the last step, whose pairs RemoveCollider
    // left in the tracker.
    contacts_.EndUnusable(events);
    contacts_.Dispatch(events);
}

// Compares the trigger pairs held before the move with those found at its end, then adds the ones
// merely crossed. Each report carries its distance along the path, and delivery waits until all
// pairs are updated and the reports sorted.
void PhysicsWorld::MoveSwept(Transform& moved, Vec3 delta) {
    EnsureSynced();
    std::vector<Collider*> movers = CollidersUnder(moved);
    for (Collider* c : movers)
        broad_.SyncOne(c->proxy_); // start from where it is now
    Vec3 dir;
    bool moving = Normalize(delta, dir);
    // A delta too short to give a direction is still applied to the position below; the path then
    // has length 0 and only the end position is tested.
    float length = moving ? delta.Length() : 0;

    std::vector<std::vector<Candidate>> along(movers.size());
    // Must happen before SetPosition, since the sweep begins at the stored placements. The movers
    // travel together, so they are passed as colliders to ignore.
    if (moving)
        for (size_t i = 0; i < movers.size(); ++i)
            TriggersAlong(movers[i], dir, length, nullptr, movers, along[i]);

    moved.SetPosition(moved.position() + delta);
    for (Collider* c : movers)
        broad_.SyncOne(c->proxy_);

    struct Timed {
        float at;
        Event event;
    };
    std::vector<Timed> timed;
    // Where along the move the mover last touched `other`, found by casting back from the end.
    auto exitAt = [&](Collider* mover, Collider* other) {
        const WorldShape& s = broad_.Get(mover->proxy_).shape;
        // Without a sweep to trace back, the exit is placed at the end of the move.
        if (!moving || s.kind != WorldShape::Kind::Sphere || !Usable(other)) return length;
        // The mover's stored shape is already at the end. For a move of 10, with a ball and a
        // trigger sphere of radius 1 and the trigger centred at 4, the cast back meets it after 4,
        // so the exit is at 6.
        auto k = Narrowphase::SphereCast(s.center, s.radius, -dir, length, broad_.Get(other->proxy_).shape);
        return k ? length - k->distance : length;
    };

    for (size_t i = 0; i < movers.size(); ++i) {
        Collider* c = movers[i];
        std::map<Key, Pair> atEnd;
        Aabb box = broad_.Get(c->proxy_).bounds.Expanded(Physics::kContactOffset);
        broad_.QueryBox(box, [&](const BroadPhase::Proxy& p) {
            Collider* d = p.collider;
            if (std::find(movers.begin(), movers.end(), d) != movers.end()) return;
            if (auto pair = TestPair(c, d); pair && pair->trigger) {
                // The mark lets FindPairs keep the pair in later steps even if neither side has a
                // body.
                pair->swept = true;
                atEnd[ContactTracker::KeyOf(c, d)] = *pair;
            }
        });
        // Keys are gathered first because the loop below erases from the map being read here.
        std::vector<Key> before;
        for (const auto& [k, pair] : contacts_.pairs()) {
            if (!pair.trigger || (pair.a != c && pair.b != c)) continue;
            Collider* other = pair.a == c ? pair.b : pair.a;
            if (std::find(movers.begin(), movers.end(), other) != movers.end()) continue;
            before.push_back(k);
        }
        for (const Key& k : before) {
            if (atEnd.count(k)) continue;
            // Copied before the erase, as Find returns a pointer into the map.
            Pair p = *contacts_.Find(k);
            timed.push_back({exitAt(c, p.a == c ? p.b : p.a), {Phase::Exit, p}});
            contacts_.Erase(k);
        }
        for (const auto& [k, pair] : atEnd) {
            // Held before and still touching: the stored pair stays as it is and nothing is
            // reported.
            if (std::find(before.begin(), before.end(), k) != before.end()) continue;
            // The forward sweep supplies the enter distance. A box, or a pair that is close enough
            // to count but was not hit by the sweep, is placed at the end.
            float at = length;
            Collider* other = pair.a == c ? pair.b : pair.a;
            for (const Candidate& cand : along[i])
                if (cand.other == other) at = cand.enter;
            timed.push_back({at, {Phase::Enter, pair}});
            contacts_.Insert(pair);
        }
        for (const Candidate& cand : along[i]) {
            Key k = ContactTracker::KeyOf(c, cand.other);
            // What remains was touched only on the way, so it gets both reports at once and is not
            // stored in the tracker.
            if (atEnd.count(k) || std::find(before.begin(), before.end(), k) != before.end()) continue;
            Pair p = ContactTracker::MakePair(c, cand.other, true, cand.point, cand.normal);
            timed.push_back({cand.enter, {Phase::Enter, p}});
            timed.push_back({exitAt(c, cand.other), {Phase::Exit, p}});
        }
    }
    // Stability matters when enter and exit fall at the same distance, as in a grazing touch: the
    // enter was added first and must stay first.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& x, const Timed& y) { return x.at < y.at; });
    std::vector<Event> events;
    for (Timed& t : timed)
        events.push_back(t.event);
    // Receivers run last, when the position, the placements and the tracked pairs all describe the
    // finished move.
    contacts_.Dispatch(events);
}

} // namespace bd
