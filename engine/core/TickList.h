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
                // Members that join during the tick wait for the next frame; those that leave are not
                // ticked from then on and are dropped after it.
                auto& list = Members();
                struct Guard {
                    Guard() { Ticking() = true; }
                    ~Guard() {
                        Ticking() = false;
                        if (!LeftDuringTick()) return;
                        LeftDuringTick() = false;
                        std::erase_if(Members(),
                                      [](const Ref<T>& r) { return !r || !r->isActiveAndEnabled(); });
                    }
                } guard;
                const size_t n = list.size();
                for (size_t i = 0; i < n && i < list.size(); ++i)
                    if (T* m = list[i].get())
                        if (m->isActiveAndEnabled() && !m->IsDestroying()) Tick()(*m);
            });
            World::Get().AddResetListener([] { Members().clear(); });
        }
        auto& list = Members();
        if (std::find(list.begin(), list.end(), c) == list.end()) list.emplace_back(c);
    }
    static void Remove(T* c) {
        auto& list = Members();
        if (Ticking()) {
            LeftDuringTick() = true;
            return;
        }
        list.erase(std::remove_if(list.begin(), list.end(), [c](const Ref<T>& r) { return r == c || !r; }),
                   list.end());
    }

private:
    static std::vector<Ref<T>>& Members() {
        static std::vector<Ref<T>> list;
        return list;
    }
    static bool& Ticking() {
        static bool on = false;
        return on;
    }
    static bool& LeftDuringTick() {
        static bool on = false;
        return on;
    }
    static TickFn& Tick() {
        static TickFn fn = nullptr;
        return fn;
    }
};

} // namespace bd
