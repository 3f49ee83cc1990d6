/*
 * Records from inside probe callbacks which passes a frame makes, in which order, and which
 * component sees them. Each input event gets a Layout pass and then its own pass, and the frame
 * closes with Layout and Repaint, so n events make 2n + 2 passes. Depth decides who comes first
 * within a pass, and a used event stops there. The remaining tests cover what must not leak from
 * one component to the next: GUI state, open groups and exceptions, as well as who gets no pass at
 * all.
 */
#include "GUITestSupport.h"

#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/log/Log.h"

#include <string>
#include <vector>

namespace bd::guitest {
namespace {

class GUIPass : public GUITest {};

// Reads the event of the pass under way, so call it from within a probe's callback.
std::string Pass(const std::string& who) {
    return who + ":" + EventTypeName(Event::current().type);
}

TEST_F(GUIPass, LayoutPrecedesEveryEventAndRepaintComesLast) {
    std::vector<std::string> log;
    Probe("w", [&] { log.push_back(EventTypeName(Event::current().type)); });
    Frame({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"Layout", "Repaint"}));
    log.clear();
    Click({5, 5}); // a press and a release in one frame
    EXPECT_EQ(log,
              (std::vector<std::string>{"Layout", "MouseDown", "Layout", "MouseUp", "Layout", "Repaint"}));
    EXPECT_EQ(GUISystem::LastPasses().size(), 6u);
}

TEST_F(GUIPass, EachEventOfAFrameIsItsOwnPassInOrder) {
    int clicks = 0;
    std::vector<std::string> log;
    Probe("w", [&] {
        Event& e = Event::current();
        if (e.type != EventType::Layout && e.type != EventType::Repaint)
            log.push_back(std::string(EventTypeName(e.type)) + "@" + std::to_string(int(e.screenMouse.x)));
        // Button is true only in the pass that completes a click, so adding its result counts
        // clicks over all passes.
        clicks += GUI::Button({0, 0, 100, 100}, "b");
    });
    // Two press-release pairs in one frame are two clicks; a release outside is none.
    Events({Ev(EventType::MouseDown, {10, 10}), Ev(EventType::MouseUp, {12, 10}),
            Ev(EventType::MouseDown, {20, 10}), Ev(EventType::MouseUp, {22, 10})});
    EXPECT_EQ(clicks, 2);
    // Four events make 2 * 4 + 2 = 10 passes.
    EXPECT_EQ(GUISystem::LastPasses().size(), 10u);
    Events({Ev(EventType::MouseDown, {30, 10}), Ev(EventType::MouseDrag, {300, 10}),
            Ev(EventType::MouseUp, {300, 10})});
    // The press began on the button, but the release at x 300 is outside its 100 units and does
    // not count.
    EXPECT_EQ(clicks, 2);
    // A release that comes before the press ends nothing.
    Events({Ev(EventType::MouseUp, {10, 10}), Ev(EventType::MouseDown, {10, 10})}, Vec2{10, 10});
    EXPECT_EQ(clicks, 2);
    // The press left over from the previous frame is still held by the button, so this release
    // alone completes the click.
    Events({Ev(EventType::MouseUp, {10, 10})});
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(log[0], "MouseDown@10");
    EXPECT_EQ(log[1], "MouseUp@12");
}

TEST_F(GUIPass, KeysAndScrollBecomeEvents) {
    std::vector<std::string> log;
    Probe("w", [&] {
        Event& e = Event::current();
        if (e.type == EventType::KeyDown)
            log.push_back("key " + std::to_string(e.keyCode) + " " + std::to_string(e.character));
        if (e.type == EventType::ScrollWheel)
            log.push_back("scroll " + std::to_string(static_cast<int>(e.delta.y)));
    });
    GUIInput in;
    // Each entry is a key code and a character, with 0 for a key that types nothing; 'a' is logged
    // as its number, 97.
    in.keys = {{13, 0}, {97, 'a'}};
    in.scroll = {0, -3};
    GUISystem::SetInput(in);
    Engine::StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"key 13 0", "key 97 97", "scroll -3"}));
    log.clear();
    Engine::StepFrame(); // used up by the frame that saw them
    EXPECT_TRUE(log.empty());
}

TEST_F(GUIPass, DepthOrdersDrawingBackToFrontAndInputFrontToBack) {
    std::vector<std::string> log;
    auto record = [&](const std::string& who) {
        // The name is captured by value because the returned callback outlives this call's
        // parameter; the log is shared by reference.
        return [&log, who] {
            EventType t = Event::current().type;
            if (t != EventType::Layout) log.push_back(Pass(who));
        };
    };
    // The last argument is the depth, and a lower one is nearer the front. The probes are added
    // out of depth order, so creation order cannot give the expected result.
    Probe("middle", record("middle"), 0);
    Probe("back", record("back"), 10);
    Probe("front", record("front"), -5);
    Frame({0, 0}, true, false, true);
    // No probe uses the press, so it goes through all three. Painting runs the other way, which
    // leaves the front one on top.
    EXPECT_EQ(log, (std::vector<std::string>{"front:MouseDown", "middle:MouseDown", "back:MouseDown",
                                             "back:Repaint", "middle:Repaint", "front:Repaint"}));
}

TEST_F(GUIPass, DepthSetDuringAPassTakesEffectNextFrame) {
    std::vector<std::string> log;
    int depthA = 0;
    Probe("a", [&] {
        GUI::depth = depthA;
        if (Event::current().type == EventType::Repaint) log.push_back("a");
    });
    Probe("b", [&] {
        GUI::depth = 5;
        if (Event::current().type == EventType::Repaint) log.push_back("b");
    });
    Frame({0, 0}); // both at depth 0: call order
    Frame({0, 0}); // b now at 5, behind a
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "a"}));
    log.clear();
    // The next frame is still sorted by the old depths, 0 for a and 5 for b, and draws b first.
    // Only the one after it sees a at 9, behind b.
    depthA = 9;
    Frame({0, 0});
    Frame({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a", "b"}));
}

TEST_F(GUIPass, UsedEventReachesNoOneBehind) {
    std::vector<std::string> log;
    bool frontPressed = false, backPressed = false;
    Probe(
        "back",
        [&] {
            // Logged before the button runs, so the event is recorded even when the button then
            // uses it.
            if (Event::current().isMouse()) log.push_back(Pass("back"));
            // The button is false again in the later passes, so the result is gathered with |=
            // rather than assigned.
            backPressed |= GUI::Button({0, 0, 100, 100}, "behind");
        },
        1);
    Probe(
        "front",
        [&] {
            if (Event::current().isMouse()) log.push_back(Pass("front"));
            frontPressed |= GUI::Button({0, 0, 100, 100}, "in front");
        },
        0);
    Click({50, 50});
    EXPECT_TRUE(frontPressed);
    EXPECT_FALSE(backPressed);
    EXPECT_EQ(log, (std::vector<std::string>{"front:MouseDown", "front:MouseUp"}));
    // A click the front does not take goes on to the back.
    log.clear();
    // x 150 lies outside both buttons, so neither uses the press or the release.
    Click({150, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"front:MouseDown", "back:MouseDown", "front:MouseUp",
                                             "back:MouseUp"}));
}

TEST_F(GUIPass, StateIsResetBeforeEachComponent) {
    std::vector<std::string> seen;
    // Both probes have the same depth, so this one, created first, runs just before "clean" in
    // each pass.
    Probe("messy", [] {
        GUI::matrix = Mat4::Scale({3, 3, 1});
        GUI::color = Color{1, 0, 0, 0.5f};
        GUI::enabled = false;
        GUI::BeginGroup({10, 10, 20, 20}); // left open
    });
    Probe("clean", [&] {
        if (Event::current().type != EventType::Repaint) return;
        bool identity = GUI::matrix.m[0] == 1 && GUI::matrix.m[5] == 1 && GUI::matrix.m[12] == 0;
        seen.push_back(std::string(identity ? "identity" : "scaled") +
                       (GUI::color == Color::White() ? " white" : " tinted") +
                       (GUI::enabled ? " enabled" : " disabled"));
        // An offset left by the open group at (10, 10) would move this point, so getting (5, 5)
        // back shows that it is gone.
        Vec2 p = GUI::ScreenToGUIPoint({5, 5});
        seen.push_back(p == Vec2{5, 5} ? "no offset" : "offset");
    });
    Frame({0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"identity white enabled", "no offset"}));
}

TEST_F(GUIPass, ExceptionInOnGUIIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    int after = 0;
    Probe("thrower", [] {
        // The group is still open when the exception leaves the callback, so EndGroup is never
        // reached.
        GUI::BeginGroup({0, 0, 10, 10});
        throw std::runtime_error("window broke");
    });
    Probe("next", [&] { ++after; });
    Frame({0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "window broke"));
    EXPECT_EQ(after, 2); // layout and repaint
}

TEST_F(GUIPass, InactiveAndDestroyedComponentsGetNoPass) {
    int calls = 0;
    GUIProbe* p = Probe("w", [&] { ++calls; });
    Frame({0, 0});
    EXPECT_EQ(calls, 2);
    p->gameObject()->SetActive(false);
    Frame({0, 0});
    EXPECT_EQ(calls, 2);
    // Made active again first, so that the missing calls below come from Destroy and not from the
    // inactive state.
    p->gameObject()->SetActive(true);
    World::Destroy(p->gameObject());
    Frame({0, 0});
    EXPECT_EQ(calls, 2);
}

TEST_F(GUIPass, ComponentWithoutOnGUIIsLeftOut) {
    class Plain final : public Component {
        BD_TYPE(Plain, Component)
    };
    GameObject::Create("plain")->AddComponent<Plain>();
    int calls = 0;
    Probe("w", [&] { ++calls; });
    Frame({0, 0});
    Frame({0, 0});
    // Two passes in each of two frames, all from the probe.
    EXPECT_EQ(calls, 4);
}

} // namespace
} // namespace bd::guitest
