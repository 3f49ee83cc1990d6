#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace bd {

// Components of one kind that their module advances once per frame after Update, in the order they
// were enabled. Members join in OnEnable and leave in OnDisable; dead members are skipped.
template <class T> class TickList final {
public:
    using TickFn = void (*)(T&);

    // Adds `c`; the first call hooks `tick` into the frame loop.
    static void Add(T* c, TickFn tick) {
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Tick() = tick;
            World::Get().AddHook(FramePhase::AfterUpdate, [] {
                auto list = Members();
                for (auto& r : list)
                    if (T* m = r.get())
                        if (m->isActiveAndEnabled() && !m->IsDestroying()) Tick()(*m);
            });
            World::Get().AddResetListener([] { Members().clear(); });
        }
        auto& list = Members();
        if (std::find(list.begin(), list.end(), c) == list.end()) list.emplace_back(c);
    }
    static void Remove(T* c) {
        auto& list = Members();
        list.erase(std::remove_if(list.begin(), list.end(), [c](const Ref<T>& r) { return r == c || !r; }),
                   list.end());
    }

private:
    static std::vector<Ref<T>>& Members() {
        static std::vector<Ref<T>> list;
        return list;
    }
    static TickFn& Tick() {
        static TickFn fn = nullptr;
        return fn;
    }
};

} // namespace bd
