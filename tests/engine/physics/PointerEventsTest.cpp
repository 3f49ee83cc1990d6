/*
 * Feeds scripted pointer events through whole engine frames and checks which mouse callbacks reach
 * the components of a collider's object, and in what order. The fixture installs a recording input
 * backend and one camera, Box places a collider with two recording components, and At turns a
 * world point into the window pixels the backend is given. A test queues an event, steps a frame
 * and compares the complete call list. The list, world, input backend and screen outlive a single
 * test, so the list is cleared before each one and the other three are reset after it.
 */
#include "engine/physics/PointerEvents.h"

#include "../gui/GUITestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// Entries of all Clickables go into one list, so a comparison checks the order across components
// and objects, not just within one.
std::vector<std::string> g_calls;

// One-off callbacks are recorded by name. Over and drag are only counted, because they repeat from
// frame to frame and would swamp the exact list comparisons.
class Clickable : public Component {
    BD_TYPE(Clickable, Component)
public:
    explicit Clickable(std::string tag) : tag_(std::move(tag)) {}
    void OnMouseDown() override { Note("down"); }
    void OnMouseUp() override { Note("up"); }
    void OnMouseUpAsButton() override { Note("button"); }
    void OnMouseEnter() override { Note("enter"); }
    void OnMouseExit() override { Note("exit"); }
    void OnMouseOver() override { ++overs; }
    void OnMouseDrag() override { ++drags; }
    void Note(const char* what) { g_calls.push_back(tag_ + "." + what); }
    std::string tag_;
    int overs = 0;
    int drags = 0;
};

// A press is reported before the enter of the same frame. The screen is 800x600 and the camera shows y -5..5:
// 60 pixels a unit, the origin at (400, 300).
class PointerEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        Screen::SetSize(800, 600);
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer has to be taken before the move, since the unique_ptr is empty after it.
        rec = backend.get();
        Input::SetBackend(std::move(backend));
        GameObject* cam = GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // Half of the visible height: 600 pixels over 10 units give the 60 used by At.
        camera->orthographicSize = 5;
    }
    void TearDown() override {
        World::Reset();
        Input::SetBackend(nullptr);
        Screen::Reset();
    }

    // Depth comes from z alone; at.z is ignored. The box covers one unit to either side of its
    // centre, and a smaller z is nearer to the camera at -10. The component added first is
    // expected to be called first, hence "a1" before "a2" in the lists.
    static GameObject* Box(const std::string& name, Vec3 at, float z = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({at.x, at.y, z});
        go->AddComponent<BoxCollider>()->SetSize({2, 2, 1});
        go->AddComponent<Clickable>(name + "1");
        go->AddComponent<Clickable>(name + "2");
        return go;
    }
    // Window pixels (y down) of a world point.
    static Vec2 At(float x, float y) { return {400 + x * 60, 300 - y * 60}; }

    RecordingInputBackend* rec = nullptr;
    Camera* camera = nullptr;
};

TEST_F(PointerEventsTest, APressAndReleaseOverAColliderReachEveryComponentOfItsObject) {
    Box("a", {0, 0});
    rec->MouseMove(At(0, 0));
    Engine::StepFrame();
    // Drops the enter entries caused by the move, leaving only the press and release to compare.
    g_calls.clear();
    rec->MouseDown(At(0, 0));
    Engine::StepFrame();
    // x 0.5 is still inside the box, which spans -1 to 1, so the release also counts as a click,
    // and button comes before up.
    rec->MouseUp(At(0.5f, 0));
    Engine::StepFrame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a1.down", "a2.down", "a1.button", "a2.button", "a1.up", "a2.up"}));
}

TEST_F(PointerEventsTest, AReleaseElsewhereCallsUpOnlyAndDragRunsWhilePressed) {
    GameObject* a = Box("a", {0, 0});
    rec->MouseDown(At(0, 0));
    Engine::StepFrame();
    rec->MouseMove(At(4, 0));
    Engine::StepFrame();
    Engine::StepFrame();
    rec->MouseUp(At(4, 0));
    Engine::StepFrame();
    // One more frame after the release shows that no second up and no further drag follows.
    Engine::StepFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.down", "a2.down", "a1.enter", "a2.enter", "a1.exit",
                                                 "a2.exit", "a1.up", "a2.up"}));
    // Two frames pass with the button held between the press frame and the release frame, and the
    // drag goes on although the pointer has left the box.
    EXPECT_EQ(a->GetComponent<Clickable>()->drags, 2);
}

TEST_F(PointerEventsTest, TheFrontColliderOfTwoOverlappingOnesGetsThePress) {
    Box("back", {0, 0}, 5);
    // This box spans x -0.5 to 1.5 and the other -1 to 1, so 0.2 lies in both. The nearer one is
    // created second, so creation order cannot explain the result.
    Box("front", {0.5f, 0}, -2);
    rec->MouseDown(At(0.2f, 0));
    Engine::StepFrame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"front1.down", "front2.down", "front1.enter", "front2.enter"}));
}

TEST_F(PointerEventsTest, TheCameraDrawnLastAndItsLayersDecide) {
    Box("world", {0, 0});
    // 100 units aside is far outside the main camera's view, which reaches about 6.7 units to
    // either side.
    GameObject* hud = Box("hud", {100, 0});
    hud->layer = 5;
    // A second camera drawn later over the same screen, looking at the hud's layer only.
    GameObject* go = GameObject::Create("HudCamera");
    go->transform().SetPosition({100, 0, -10});
    auto* top = go->AddComponent<Camera>();
    top->depth = 1;
    top->cullingMask = 1u << 5;
    camera->cullingMask = ~(1u << 5);
    // The window centre is world x 0 for the main camera and x 100 for the second, so this one
    // pixel lies over both boxes.
    rec->MouseDown(At(0, 0));
    Engine::StepFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hud1.down", "hud2.down", "hud1.enter", "hud2.enter"}));
    // Where the top camera sees nothing, the one below answers.
    g_calls.clear();
    // The pressed object is now inactive and gets neither exit nor up. The world box gets its
    // enter but no up, because the press did not begin on it.
    hud->SetActive(false);
    rec->MouseUp(At(0, 0));
    Engine::StepFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"world1.enter", "world2.enter"}));
}

TEST_F(PointerEventsTest, EnterAndExitFireOnceAsThePointerCrossesACollider) {
    GameObject* a = Box("a", {0, 0});
    // The box spans -1 to 1, so the three middle positions are inside and the two on either side
    // are outside.
    for (float x : {-3.0f, -2.0f, -0.5f, 0.0f, 0.5f, 2.0f, 3.0f}) {
        rec->MouseMove(At(x, 0));
        Engine::StepFrame();
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.enter", "a2.enter", "a1.exit", "a2.exit"}));
    // The frame of the enter counts as an over as well: -0.5, 0 and 0.5 make 3.
    EXPECT_EQ(a->GetComponent<Clickable>()->overs, 3);
}

TEST_F(PointerEventsTest, InactiveObjectsAndDisabledCollidersAreSkipped) {
    GameObject* front = Box("front", {0, 0}, -1);
    Box("back", {0, 0}, 1);
    // Only the collider is switched off. The object and its Clickables stay active, yet the press
    // goes through to the box behind.
    front->GetComponent<BoxCollider>()->SetEnabled(false);
    rec->MouseDown(At(0, 0));
    Engine::StepFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"back1.down", "back2.down", "back1.enter", "back2.enter"}));
}

TEST_F(PointerEventsTest, TouchZeroActsAsTheMouse) {
    // The fixture does not restore this static flag, so the test sets it back itself; otherwise
    // later tests would run with it off.
    Input::simulateTouchWithMouse = false;
    Box("a", {0, 0});
    rec->Touch(InputEventType::TouchDown, 0, At(0, 0));
    Engine::StepFrame();
    rec->Touch(InputEventType::TouchUp, 0, At(0, 0));
    Engine::StepFrame();
    Input::simulateTouchWithMouse = true;
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.down", "a2.down", "a1.enter", "a2.enter", "a1.button",
                                                 "a2.button", "a1.up", "a2.up"}));
}

TEST_F(PointerEventsTest, APressOverAGUIButtonReachesNoCollider) {
    GUISystem::Install();
    GUIText::SetBackend(std::make_unique<guitest::FixedFont>());
    GUI::hotControl = 0;
    Box("a", {0, 0});
    int clicks = 0;
    guitest::Probe("window", [&] {
        // The rectangle covers pixels 300 to 500 across and 200 to 400 down, so the pointer at
        // (400, 300) is over both the button and the box.
        if (GUI::Button({300, 200, 200, 200}, "")) ++clicks;
    });
    // The GUI gets its input separately from the backend, so one press or release has to be handed
    // to both before the frame runs.
    auto frame = [&](bool down, bool up) {
        GUIInput in;
        in.mousePosition = At(0, 0);
        in.buttonDown[0] = down;
        in.buttonUp[0] = up;
        in.buttonHeld[0] = down;
        GUISystem::SetInput(in);
        if (down) rec->MouseDown(At(0, 0));
        if (up) rec->MouseUp(At(0, 0));
        Engine::StepFrame();
    };
    frame(true, false);
    frame(false, true);
    GUIText::SetBackend(nullptr);
    EXPECT_EQ(clicks, 1);
    // The button keeps the press and the release from the box, but not the hover.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.enter", "a2.enter"}));
}

} // namespace
} // namespace bd
