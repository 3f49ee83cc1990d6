/*
 * Turns successive sets of touching pairs into enter, stay and exit events and delivers them to
 * components. Replace compares the new set with the stored one, EndUnusable ends pairs whose
 * colliders can no longer take part, and Dispatch makes the calls. Each stored pair remembers per
 * side whether its Enter was delivered, so a side that missed it gets no Stay or Exit. Dispatch
 * writes those flags into the stored pairs, so it belongs after the Replace that produced the
 * events.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bd {

// The smaller id goes first, so colliders 7 and 3 give {3, 7} whichever way round they are passed.
ContactTracker::Key ContactTracker::KeyOf(const Collider* x, const Collider* y) {
    uint64_t ix = x->GetInstanceID(), iy = y->GetInstanceID();
    return ix < iy ? Key{ix, iy} : Key{iy, ix};
}

// Side a is the collider with the smaller id, and the stored normal points from b to a. With x =
// 9, y = 4 and a normal of (0, 1, 0) from y to x, a becomes y and the normal (0, -1, 0).
ContactTracker::Pair ContactTracker::MakePair(Collider* x, Collider* y, bool trigger, Vec3 point,
                                              Vec3 normalFromYToX) {
    Pair p;
    p.trigger = trigger;
    p.point = point;
    if (x->GetInstanceID() < y->GetInstanceID()) {
        p.a = x;
        p.b = y;
        p.normal = normalFromYToX;
    } else {
        p.a = y;
        p.b = x;
        p.normal = -normalFromYToX;
    }
    return p;
}

const ContactTracker::Pair* ContactTracker::Find(Key k) const {
    auto it = pairs_.find(k);
    return it == pairs_.end() ? nullptr : &it->second;
}

// Both maps are sorted by key, so one walk in step finds the differences. Old pairs {1,2}, {1,5}
// and new pairs {1,5}, {3,4} give Exit, Stay, Enter in that order.
void ContactTracker::Replace(std::map<Key, Pair> next, std::vector<Event>& out) {
    auto o = pairs_.begin();
    auto n = next.begin();
    while (o != pairs_.end() || n != next.end()) {
        if (n == next.end() || (o != pairs_.end() && o->first < n->first)) {
            out.push_back({Phase::Exit, o->second});
            ++o;
        } else if (o == pairs_.end() || n->first < o->first) {
            out.push_back({Phase::Enter, n->second});
            ++n;
        } else {
            // A pair that switched between contact and trigger ends as the old kind and begins as
            // the new one, without inheriting the delivery flags.
            if (o->second.trigger == n->second.trigger) {
                n->second.enteredA = o->second.enteredA;
                n->second.enteredB = o->second.enteredB;
                out.push_back({Phase::Stay, n->second});
            } else {
                out.push_back({Phase::Exit, o->second});
                out.push_back({Phase::Enter, n->second});
            }
            ++o;
            ++n;
        }
    }
    pairs_ = std::move(next);
}

void ContactTracker::EndUnusable(std::vector<Event>& out) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (PhysicsWorld::Usable(it->second.a) && PhysicsWorld::Usable(it->second.b)) {
            ++it;
            continue;
        }
        // The event holds its own copy of the pair, so the Exit can be delivered after the erase.
        out.push_back({Phase::Exit, it->second});
        it = pairs_.erase(it);
    }
}

// Drops the pairs without an Exit event. Only the pointer is compared, so `c` may already be
// partly destroyed.
void ContactTracker::Forget(const Collider* c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == c || it->second.b == c)
            it = pairs_.erase(it);
        else
            ++it;
    }
}

namespace {

const char* CallbackName(ContactTracker::Phase phase, bool trigger) {
    static const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    // The column is the phase's numeric value, so Enter, Stay and Exit have to number 0, 1 and 2.
    return names[trigger ? 1 : 0][static_cast<int>(phase)];
}

void Call(Component* c, ContactTracker::Phase phase, bool trigger, Collider& other,
          const Collision& collision) {
    using P = ContactTracker::Phase;
    World::SafeCall(c, CallbackName(phase, trigger), [&] {
        if (trigger) {
            if (phase == P::Enter)
                c->OnTriggerEnter(other);
            else if (phase == P::Stay)
                c->OnTriggerStay(other);
            else
                c->OnTriggerExit(other);
        } else {
            if (phase == P::Enter)
                c->OnCollisionEnter(collision);
            else if (phase == P::Stay)
                c->OnCollisionStay(collision);
            else
                c->OnCollisionExit(collision);
        }
    });
}

// Delivers one report to the side of `self`; false when that side could not take it.
bool DeliverSide(const ContactTracker::Event& e, const Ref<Collider>& self, const Ref<Collider>& other,
                 Vec3 normal) {
    bool exit = e.phase == ContactTracker::Phase::Exit;
    // Asked again before each call, as the previous callback may have disabled or destroyed a
    // collider. An Exit needs both alive but not usable, because being disabled is one reason for
    // it.
    auto stillWanted = [&] {
        if (!self.alive() || !other.alive()) return false;
        return exit || (PhysicsWorld::Usable(self.get()) && PhysicsWorld::Usable(other.get()));
    };
    if (!stillWanted() || self->gameObject()->IsDestroying()) return false;
    // The collider's own object is told first, then the object of its body if that is another one,
    // such as a parent.
    GameObject* objects[2] = {self->gameObject(), nullptr};
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != objects[0])
        objects[1] = body->gameObject();
    std::vector<Ref<GameObject>> targets(std::begin(objects), std::end(objects));
    for (const Ref<GameObject>& target : targets) {
        GameObject* go = target.get();
        if (!go || go->IsDestroying() || !go->activeInHierarchy()) continue;
        // Callbacks may add or remove components, so the loop runs over handles taken beforehand;
        // a component added meanwhile is not called for this event.
        std::vector<Ref<Component>> receivers;
        for (auto& c : go->Components())
            receivers.emplace_back(c.get());
        for (const Ref<Component>& r : receivers) {
            Component* c = r.get();
            if (!c || !c->isActiveAndEnabled() || go->IsDestroying()) continue;
            // The side still counts as having taken the event, so components already told of an
            // Enter can get the Exit.
            if (!stillWanted()) return true;
            Collision collision;
            collision.collider = other.get();
            collision.thisCollider = self.get();
            collision.point = e.pair.point;
            collision.normal = normal;
            Call(c, e.phase, e.pair.trigger, *other.get(), collision);
        }
    }
    return true;
}

} // namespace

void ContactTracker::Dispatch(const std::vector<Event>& events) {
    if (events.empty()) return;
    // Handles first: a callback may destroy either collider.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> refs;
    refs.reserve(events.size());
    for (const Event& e : events)
        refs.emplace_back(e.pair.a, e.pair.b);
    // Sides entered during this dispatch, for pairs that enter and exit within one move.
    std::map<Key, std::pair<bool, bool>> enteredNow;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        const auto& [a, b] = refs[i];
        // With either collider gone there is nothing valid to pass, so even an Exit is dropped.
        if (!a.alive() || !b.alive()) continue;
        Key key = KeyOf(a.get(), b.get());
        bool wantA = true, wantB = true;
        if (e.phase == Phase::Stay) {
            // The stored flags come first, since the event's copy may predate an Enter delivered
            // in the meantime.
            const Pair* stored = Find(key);
            wantA = stored ? stored->enteredA : e.pair.enteredA;
            wantB = stored ? stored->enteredB : e.pair.enteredB;
        } else if (e.phase == Phase::Exit) {
            // An Exit's copy may have been made before the Enter in the same list was delivered,
            // with its flags still unset. If that Enter reached only side a, enteredNow holds
            // {true, false} and only a gets the Exit.
            auto now = enteredNow.find(key);
            wantA = e.pair.enteredA || (now != enteredNow.end() && now->second.first);
            wantB = e.pair.enteredB || (now != enteredNow.end() && now->second.second);
            if (now != enteredNow.end()) enteredNow.erase(now);
        }
        // Each side receives the normal pointing from the other collider towards itself.
        bool gotA = wantA && DeliverSide(e, a, b, e.pair.normal);
        bool gotB = wantB && DeliverSide(e, b, a, -e.pair.normal);
        if (e.phase == Phase::Enter) {
            enteredNow[key] = {gotA, gotB};
            // Looked up only after the callbacks, which may have changed the stored pairs. The
            // flags saved here are what the next Replace carries over; a pair since stored as the
            // other kind keeps its own.
            auto it = pairs_.find(key);
            if (it != pairs_.end() && it->second.trigger == e.pair.trigger) {
                it->second.enteredA = gotA;
                it->second.enteredB = gotB;
            }
        }
    }
}

} // namespace bd
