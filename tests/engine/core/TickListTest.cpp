/*
 * Checks how a per-type tick list behaves when its members change while it is being run. Each
 * Ticker joins the list when enabled and leaves it when disabled, and its tick records the
 * object's name and then runs an optional hook. The test uses the hook of the first member to
 * change the others in the middle of a tick, then compares the order of names frame by frame.
 */
#include "engine/core/TickList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bd {
namespace {

std::vector<std::string> g_ticks;

class Ticker final : public Component {
    BD_TYPE(Ticker, Component)
public:
    void OnEnable() override {
        TickList<Ticker>::Add(this, [](Ticker& t) {
            g_ticks.push_back(t.gameObject()->name);
            if (t.onTick) t.onTick();
        });
    }
    void OnDisable() override { TickList<Ticker>::Remove(this); }
    std::function<void()> onTick;
};

Ticker* MakeTicker(const char* name) {
    return GameObject::Create(name)->AddComponent<Ticker>();
}

TEST(TickList, MembersLeavingOrJoiningDuringTheTickHoldFromThatMomentOn) {
    g_ticks.clear();
    Ticker* a = MakeTicker("a");
    Ticker* b = MakeTicker("b");
    Ticker* c = MakeTicker("c");
    Ticker* later = nullptr;
    bool once = false;
    a->onTick = [&] {
        // The hook runs in each frame, but the changes belong to the first one only; otherwise the
        // second frame would add another object.
        if (once) return;
        once = true;
        b->SetEnabled(false); // a later member leaves: not ticked this frame
        c->SetEnabled(false); // leaves and joins again: ticked in its place, once
        c->SetEnabled(true);
        later = MakeTicker("new"); // joins: next frame
    };
    Engine::StepFrame();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a", "c"}));
    g_ticks.clear();
    Engine::StepFrame();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a", "c", "new"}));
    ASSERT_NE(later, nullptr);
    g_ticks.clear();
    b->SetEnabled(true);
    Engine::StepFrame();
    // b was away for whole frames, so it has lost its old place and comes after \"new\"; c left
    // and returned within one tick and kept its place.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a", "c", "new", "b"}));
}

} // namespace
} // namespace bd
