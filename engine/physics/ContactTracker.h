#pragma once

#include "engine/core/Math.h"

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

namespace bd {

class Collider;

// The pairs of colliders that touch at present, and the enter/stay/exit reports they make.
class ContactTracker final {
public:
    enum class Phase : uint8_t { Enter, Stay, Exit };

    // A pair ordered by instance id, so that the report order never depends on memory layout.
    struct Key {
        uint64_t a = 0, b = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Collider* a = nullptr; // the collider with the lower instance id
        Collider* b = nullptr;
        bool trigger = false; // a trigger pair reports OnTrigger*, a contact pair OnCollision*
        bool swept = false;   // made by a swept move; kept while it overlaps, even without a body
        Vec3 point;
        Vec3 normal;           // from b toward a
        bool enteredA = false; // the side got its enter report, so it gets stays and the exit
        bool enteredB = false;
    };
    struct Event {
        Phase phase = Phase::Enter;
        Pair pair;
    };

    static Key KeyOf(const Collider* x, const Collider* y);
    // A pair of two colliders, `a` and `b` ordered by id; `normal` given from y toward x.
    static Pair MakePair(Collider* x, Collider* y, bool trigger, Vec3 point, Vec3 normalFromYToX);

    const std::map<Key, Pair>& pairs() const { return pairs_; }
    const Pair* Find(Key k) const;
    void Insert(const Pair& p) { pairs_[KeyOf(p.a, p.b)] = p; }
    void Erase(Key k) { pairs_.erase(k); }

    // Replaces the touching pairs by `next`, adding the reports in key order: stay for pairs kept,
    // enter for new ones, exit for those gone; a pair that turned trigger or solid exits and enters.
    void Replace(std::map<Key, Pair> next, std::vector<Event>& out);
    // Ends every pair with a collider that is disabled, inactive or being destroyed.
    void EndUnusable(std::vector<Event>& out);
    // Drops the collider's pairs without reports (it is being freed).
    void Forget(const Collider* c);
    void Clear() { pairs_.clear(); }

    // Delivers reports to the components of both colliders' objects (and of their bodies' objects).
    // Enter and stay reports involving an object destroyed meanwhile are skipped; an exit reaches
    // each side that got the enter and still lives.
    void Dispatch(const std::vector<Event>& events);

private:
    std::map<Key, Pair> pairs_;
};

} // namespace bd
