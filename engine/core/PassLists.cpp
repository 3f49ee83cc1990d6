#include "engine/core/PassLists.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace bd {

namespace {
constexpr uint8_t kSkipOf[] = {Component::kSkipUpdate, Component::kSkipLateUpdate,
                               Component::kSkipFixedUpdate};
} // namespace

PassLists& PassLists::Get() {
    static PassLists lists;
    return lists;
}

void PassLists::Insert(Pass pass, const Entry& e) {
    if (e.c->skipMask() & kSkipOf[pass]) return;
    auto& v = lists_[pass].entries;
    // New objects come last; a component added to an older object goes after that object's others.
    if (v.empty() || v.back().object <= e.object) {
        v.push_back(e);
        return;
    }
    auto at = std::upper_bound(v.begin(), v.end(), e.object,
                               [](uint64_t object, const Entry& x) { return object < x.object; });
    v.insert(at, e);
}

void PassLists::Add(Component* c, uint64_t objectOrder) {
    const Entry e{c, objectOrder};
    if (depth_ > 0) {
        attachedInPass_.push_back(e);
        return;
    }
    for (int p = 0; p < kPasses; ++p)
        Insert(static_cast<Pass>(p), e);
}

void PassLists::ForgetDead() {
    if (!anyDead_) return;
    anyDead_ = false;
    // Cleared in place: a pass may be running over them.
    for (List& list : lists_)
        for (Entry& e : list.entries)
            if (e.c && !e.c->alive()) {
                e.c = nullptr;
                list.holes = true;
            }
    std::erase_if(attachedInPass_, [](const Entry& e) { return !e.c->alive(); });
}

void PassLists::Clear() {
    for (List& list : lists_) {
        list.entries.clear();
        list.holes = false;
    }
    attachedInPass_.clear();
    anyDead_ = false;
}

void PassLists::Run(Pass pass, uint8_t skipBit, void (*call)(Component*)) {
    // Components attached during the pass are not started, so they would take no part in it.
    List& list = lists_[pass];
    ++depth_;
    const size_t n = list.entries.size();
    // The bound is read again: a reset of the world during a call empties the lists.
    for (size_t i = 0; i < n && i < list.entries.size(); ++i) {
        Component* c = list.entries[i].c;
        if (!c) continue;
        if (c->skipMask() & skipBit) {
            list.holes = true;
            continue;
        }
        if (!c->enabled() || c->IsDestroying()) continue;
        const GameObject* go = c->gameObject();
        if (go->IsDestroying() || !go->activeInHierarchy()) continue;
        call(c);
    }
    if (--depth_ > 0) return;
    for (int p = 0; p < kPasses; ++p) {
        List& l = lists_[p];
        if (!l.holes) continue;
        l.holes = false;
        std::erase_if(l.entries,
                      [bit = kSkipOf[p]](const Entry& e) { return !e.c || (e.c->skipMask() & bit); });
    }
    if (attachedInPass_.empty()) return;
    const auto attached = std::move(attachedInPass_);
    attachedInPass_.clear();
    for (const Entry& e : attached)
        for (int p = 0; p < kPasses; ++p)
            Insert(static_cast<Pass>(p), e);
}

} // namespace bd
