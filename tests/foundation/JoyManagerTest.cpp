// Gamepad navigation: the map stack, the cursor walk over the controls, presses answered once, key
// repeat, the players' cursor sets, and a scripted pad driving a window's map.
#include "foundation/JoyManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIState.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/InputManager.h"
#include "foundation/JoyMap.h"
#include "foundation/JoyMapScroller.h"
#include "foundation/LoadingProgress.h"
#include "screens/states/States.h"

#include <gtest/gtest.h>

#include <vector>

namespace bd {
namespace {

// A fresh world for one test, and the GUI pass state left as found.
struct Fresh {
    Fresh() { World::Reset(); }
    // These are statics that outlive the world; a GUI left disabled would hold back presses in
    // later tests. LoadingProgress::is_exist is not among them, so a test that raises it must
    // lower it itself.
    ~Fresh() {
        GUIState::Get().inPass = false;
        Event::current().type = EventType::Layout;
        GUI::enabled = true;
        World::Reset();
    }
};

// Call this before creating maps: a map registers with the manager that exists when its component
// is added, and the connected flag at that moment decides whether it stays visible.
JoyManager* Manager(bool connected) {
    auto* jm = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
    jm->joyConnected = connected;
    return jm;
}

// A map named `name` with controls in a row: each one's right is the next, its left the one before.
JoyMap* Row(const std::string& name, const std::vector<std::string>& controls) {
    // Adding the component to an active object registers the map at once, before its controls are
    // filled in. Tests rely on this when they check curMap right after Row.
    auto* map = GameObject::Create(name)->AddComponent<JoyMap>();
    for (size_t i = 0; i < controls.size(); ++i) {
        ControlEntry e;
        e.name = controls[i];
        // For A, B, C this gives A right to B, B left to A and right to C, and C left to B. The
        // outer ends stay unlinked.
        if (i + 1 < controls.size()) e.right = controls[i + 1];
        if (i > 0) e.left = controls[i - 1];
        map->controls.push_back(e);
    }
    return map;
}

TEST(JoyManager, APressIsAnsweredOnceOnlyWhenConnectedAndReady) {
    Fresh fresh;
    // Asking without a manager is allowed and answers false.
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    JoyManager* jm = Manager(false);
    JoyMap* map = Row("JMap_Menu", {"Play", "Options"});
    ASSERT_EQ(jm->curMap.get(), map);
    map->curPressedTrigger = "Play";
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    jm->joyConnected = true;
    // Registering with a disconnected manager hid the map, and setting the flag afterwards does
    // not show it again.
    map->gameObject()->SetActive(true);
    LoadingProgress::is_exist = true;
    // Each refusal so far, including the question for another control below, leaves the press in
    // place; the first matching question that is allowed uses it up.
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    LoadingProgress::is_exist = false;
    EXPECT_FALSE(JoyManager::IsPressed("Options"));
    EXPECT_TRUE(JoyManager::IsPressed("Play"));
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    EXPECT_FALSE(map->IsCurrentControllPressed());
}

TEST(JoyManager, TheLayoutPassAndADisabledGuiKeepThePressForTheNextEvent) {
    Fresh fresh;
    JoyManager* jm = Manager(true);
    JoyMap* map = Row("JMap_Menu", {"Play"});
    ASSERT_EQ(jm->curMap.get(), map);
    map->curPressedTrigger = "Play";
    GUIState::Get().inPass = true;
    Event::current().type = EventType::Layout;
    // Neither refusal may clear curPressedTrigger. The question in Repaint with the GUI enabled
    // still gets true, and the one after it false.
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    Event::current().type = EventType::Repaint;
    GUI::enabled = false;
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    GUI::enabled = true;
    EXPECT_TRUE(JoyManager::IsPressed("Play"));
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
}

TEST(JoyManager, RegisteringPutsAMapOnTopAndUnregisteringUncoversTheOneBelow) {
    Fresh fresh;
    JoyManager* jm = Manager(true);
    JoyMap* a = Row("JMap_A", {"x"});
    JoyMap* b = Row("JMap_B", {"x"});
    // Reads the stack from its front, which is the top.
    auto order = [&] {
        std::vector<JoyMap*> out;
        for (auto& m : jm->stack)
            out.push_back(m.get());
        return out;
    };
    EXPECT_EQ(order(), (std::vector<JoyMap*>{b, a}));
    // The covered map is hidden; the top one's first step registers it again.
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Hiding A did not remove it from the stack, and B registering again in its first step does
    // not add a second entry.
    Engine::StepFrame();
    EXPECT_EQ(order(), (std::vector<JoyMap*>{b, a}));
    EXPECT_EQ(jm->curMap.get(), b);
    EXPECT_TRUE(JoyManager::IsCurMap("JMap_B"));
    // The current map again: nothing changes.
    JoyManager::Register(b);
    EXPECT_EQ(order(), (std::vector<JoyMap*>{b, a}));
    // A map lower in the stack moves to the top; the one it covers is hidden.
    JoyManager::Register(a);
    // A was moved, not added again: the stack still holds two maps.
    EXPECT_EQ(order(), (std::vector<JoyMap*>{a, b}));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    JoyManager::Unregister(a);
    EXPECT_EQ(order(), (std::vector<JoyMap*>{b}));
    EXPECT_EQ(jm->curMap.get(), b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // A has already left the stack, so a second call changes nothing.
    JoyManager::Unregister(a);
    EXPECT_EQ(order(), (std::vector<JoyMap*>{b}));
    World::Destroy(a->gameObject());
    World::Destroy(b->gameObject());
    // Destroyed maps leave the stack by themselves, and curMap then tests as empty.
    Engine::StepFrame();
    EXPECT_TRUE(jm->stack.empty());
    EXPECT_FALSE(jm->curMap);
    EXPECT_FALSE(JoyManager::IsCurMap("JMap_B"));
}

TEST(JoyManager, DisconnectedTheRegisteredMapIsHidden) {
    Fresh fresh;
    Manager(false);
    JoyMap* map = Row("JMap_A", {"x"});
    EXPECT_FALSE(map->gameObject()->activeSelf());
}

TEST(JoyManager, AMapThatWaitsForItsWindowDoesNotRegisterWhenEnabled) {
    Fresh fresh;
    JoyManager* jm = Manager(true);
    GameObject* go = GameObject::Create("JMap_Window");
    // The object is switched off before the component is added, so the flag can be set before the
    // first enable. On an active object the map would register inside AddComponent, too early for
    // the flag.
    go->SetActive(false);
    auto* map = go->AddComponent<JoyMapScroller>();
    map->offOnEnableRegister = true;
    go->SetActive(true);
    EXPECT_FALSE(jm->curMap);
    // The flag blocks only the registration on enabling; an explicit call still works.
    JoyManager::Register(map);
    EXPECT_EQ(jm->curMap.get(), map);
}

TEST(JoyManager, AHeldDirectionRepeatsAfterOneSecondThenTenTimesASecond) {
    Fresh fresh;
    JoyManager* jm = Manager(false);
    // No engine frame runs here. Each call to IsCanFireEvent counts this value as the time passed,
    // so ten calls make one second.
    Time::unscaledDeltaTime = 0.1f;
    std::vector<int> fired;
    for (int frame = 0; frame <= 13; ++frame)
        if (jm->IsCanFireEvent(true)) fired.push_back(frame);
    // At 0, 1.0, 1.1, 1.2 and 1.3 s.
    EXPECT_EQ(fired, (std::vector<int>{0, 10, 11, 12, 13}));
    // Letting go resets the repeat. The next press fires at once, and the call 0.1 s later is
    // refused because the full second's wait has started again; in the fast repeat it would have
    // fired.
    EXPECT_FALSE(jm->IsCanFireEvent(false));
    EXPECT_FALSE(jm->IsCanFireEvent(false));
    EXPECT_TRUE(jm->IsCanFireEvent(true));
    EXPECT_FALSE(jm->IsCanFireEvent(true));
}

TEST(JoyManager, SetCursorInstHandsThePlaceToTheChosenPlayersCursors) {
    Fresh fresh;
    JoyManager* jm = Manager(false);
    // The x position tells the cursors apart afterwards: 1 came from the first player, 2 from the
    // second.
    auto cursor = [](const char* name, bool shown, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({x, 0, 0});
        go->SetActive(shown);
        return Ref<GameObject>(go);
    };
    jm->cursorCircle = cursor("Circle", false, 0);
    jm->cursorCircleP1 = cursor("CircleP1", true, 1);
    jm->cursorCircleP2 = cursor("CircleP2", true, 2);
    jm->cursorQuad = cursor("Quad", false, 0);
    jm->cursorQuadP1 = cursor("QuadP1", false, 0);
    jm->cursorQuadP2 = cursor("QuadP2", false, 0);
    jm->cursorQuadP2->transform().SetLocalScale({3, 3, 3});

    jm->SetCursorInst(JoyManager::Player::DEFAULT);
    EXPECT_EQ(jm->curPlayer, JoyManager::Player::DEFAULT);
    EXPECT_TRUE(jm->cursorCircle->activeSelf());
    EXPECT_FALSE(jm->cursorCircleP1->activeSelf());
    EXPECT_FALSE(jm->cursorCircleP2->activeSelf());
    // Both players' cursors were shown: the second one's place wins.
    EXPECT_FLOAT_EQ(jm->cursorCircle->transform().position().x, 2);
    // No quad cursor was shown: the shape is left alone.
    EXPECT_FALSE(jm->cursorQuad->activeSelf());

    // The place moves on from the default cursor, so the first player's circle ends at 2 and not
    // at its own old 1.
    jm->SetCursorInst(JoyManager::Player::ONE);
    EXPECT_TRUE(jm->cursorCircleP1->activeSelf());
    EXPECT_FALSE(jm->cursorCircle->activeSelf());
    EXPECT_FLOAT_EQ(jm->cursorCircleP1->transform().position().x, 2);
    // The lookup works for a player who is not the current one and for a cursor that is hidden.
    EXPECT_EQ(jm->GetCursor(JoyManager::Player::TWO, CURSOR_TYPE::QUAD), jm->cursorQuadP2.get());
}

TEST(JoyMap, TheWalkPassesSkippedControlsAndGivesUpWhereTheLinksEnd) {
    Fresh fresh;
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> skipped;
        bool loopBack; // the last control's right leads back to the second
        int expected;
    };
    // With B skipped, the walk from A goes on along B's own right link and reaches C, index 2. In
    // the loop it goes A, B, C and back to B without finding a valid control, so it has to notice
    // the repeat and answer -1 instead of running on.
    const Case cases[] = {
        {"next valid", {"A", "B"}, {}, false, 1},
        {"over one skipped", {"A", "B", "C"}, {"B"}, false, 2},
        {"dead end on a skipped one", {"A", "B"}, {"B"}, false, -1},
        {"a loop of skipped controls", {"A", "B", "C"}, {"B", "C"}, true, -1},
        {"no link", {"A"}, {}, false, -1},
    };
    for (const Case& c : cases) {
        // Removes the previous case's map, so each case has a single map in the world.
        World::Reset();
        JoyMap* map = Row("JMap", c.names);
        for (const std::string& s : c.skipped)
            map->controls[static_cast<size_t>(map->FindControlIndex(s))].skip = true;
        if (c.loopBack) map->controls.back().right = map->controls[1].name;
        EXPECT_EQ(map->GetNextControl(0, DIRECTION::RIGHT), c.expected) << c.what;
        map->curControl = 0;
        map->MoveCursor(DIRECTION::RIGHT);
        // When no control is found, MoveCursor leaves the cursor where it was, at 0.
        EXPECT_EQ(map->curControl, c.expected == -1 ? 0 : c.expected) << c.what;
    }
    JoyMap* map = Row("JMap", {"A", "B"});
    // A link to a name the map does not contain counts as no link.
    map->controls[0].right = "Missing";
    EXPECT_EQ(map->GetNextControl(0, DIRECTION::RIGHT), -1);
    EXPECT_EQ(map->GetNextControl(1, DIRECTION::LEFT), 0);
    EXPECT_EQ(map->GetNextControl(0, DIRECTION::UP), -1);
    EXPECT_EQ(map->GetNextControl(0, DIRECTION::NONE), -1);
}

TEST(JoyMap, SkippingTheCurrentControlMovesToTheNearerValidOne) {
    Fresh fresh;
    struct Case {
        const char* what;
        std::string mapName;
        std::vector<std::string> names;
        std::vector<int> skipped;
        int expected;
    };
    // Control 3 is current and becomes skipped in each case. In the first, 1 and 5 are both two
    // steps away and the lower wins. In the second, 4 is one step away and 0 is three. In the
    // upgrades map HELP_2 would win the tie with 4 but is passed over; under another map name it
    // is taken.
    const Case cases[] = {
        {"a tie goes to the lower", "JMap", {"0", "1", "2", "3", "4", "5"}, {2, 4}, 1},
        {"the nearer above", "JMap", {"0", "1", "2", "3", "4", "5"}, {1, 2}, 4},
        {"only above", "JMap", {"0", "1", "2", "3", "4"}, {0, 1, 2}, 4},
        {"none", "JMap", {"0", "1", "2", "3"}, {0, 1, 2}, -1},
        {"help passed over in upgrades", "JMap_GetUpgrades", {"0", "1", "HELP_2", "3", "4"}, {}, 4},
        {"help counts elsewhere", "JMap", {"0", "1", "HELP_2", "3", "4"}, {}, 2},
    };
    for (const Case& c : cases) {
        World::Reset();
        JoyMap* map = Row(c.mapName, c.names);
        for (int i : c.skipped)
            map->controls[static_cast<size_t>(i)].skip = true;
        map->curControl = 3;
        LogCapture log;
        EXPECT_TRUE(map->SetSkipFlag("3", true)) << c.what;
        EXPECT_EQ(map->curControl, c.expected) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Skip, PrivControl=3")) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "curControl=" + std::to_string(c.expected))) << c.what;
    }
    JoyMap* map = Row("JMap", {"A", "B"});
    // The result tells whether a flag changed: A was not skipped before, and Missing does not
    // exist. Skipping B returns true but leaves the cursor on A, since B is not current.
    EXPECT_FALSE(map->SetSkipFlag("A", false));
    EXPECT_FALSE(map->SetSkipFlag("Missing", true));
    EXPECT_TRUE(map->SetSkipFlag("B", true));
    EXPECT_EQ(map->curControl, 0);
}

TEST(JoyMap, ControlsMoveInXAndYAndScaleKeepingTheirDepth) {
    Fresh fresh;
    JoyManager* jm = Manager(true);
    JoyMap* map = Row("JMap", {"A"});
    GameObject* place = GameObject::Create("A");
    place->transform().SetPosition({0, 0, 7});
    map->controls[0].position = place;
    // The calls ending in ForCurrentMap act on curMap, so they would miss this map if it were not
    // current.
    ASSERT_EQ(jm->curMap.get(), map);
    // The depth of 100 is ignored; the control keeps its own 7.
    JoyManager::SetPositionForCurrentMap("A", {3, 4, 100}, false);
    EXPECT_EQ(place->transform().position(), (Vec3{3, 4, 7}));
    Mat4 twice = Mat4::Identity();
    twice.at(0, 0) = 2, twice.at(1, 1) = 2;
    // The matrix is applied to the GUI point first: {5, 6} doubled gives {10, 12}.
    JoyManager::SetGuiPositionForCurrentMap("A", {5, 6}, twice);
    EXPECT_EQ(place->transform().position(), (Vec3{10, 12, 7}));
    JoyManager::SetScaleForCurrentMap("A", {2, 2, 1});
    // Multiplies the existing scale on all three axes: {2, 2, 1} times 1.5 is {3, 3, 1.5}.
    JoyManager::ScaleCurControlls(1.5f);
    EXPECT_EQ(place->transform().localScale(), (Vec3{3, 3, 1.5f}));

    GameObject* cursor = GameObject::Create("Cursor");
    cursor->transform().SetPosition({0, 0, -5});
    // The cursor takes over x, y and the whole scale, but keeps its own depth of -5.
    map->UpdateCursorTransform(map->controls[0], *cursor);
    EXPECT_EQ(cursor->transform().position(), (Vec3{10, 12, -5}));
    EXPECT_EQ(cursor->transform().localScale(), (Vec3{3, 3, 1.5f}));
}

TEST(JoyMap, AMapIsReadyOnlyInItsStateAndWithoutALoadingScreen) {
    Fresh fresh;
    States::Init();
    auto* map = GameObject::Create("JMap_Map")->AddComponent<JoyMap>();
    // A map whose stateName has not been set is ready whatever the state. No JoyManager is needed
    // for the answer.
    EXPECT_TRUE(map->IsReady());
    map->stateName = "SelectLevel";
    EXPECT_FALSE(map->IsReady());
    // Root is the current state after States::Init, so this name matches while SelectLevel did
    // not.
    map->stateName = "Root";
    EXPECT_TRUE(map->IsReady());
    LoadingProgress::is_exist = true;
    EXPECT_FALSE(map->IsReady());
    LoadingProgress::is_exist = false;
    // The map has no controls at all. An unknown name leaves curControl at 0, and GetCurControl
    // must answer null for that index instead of reading past the empty list.
    map->StartState = "Missing";
    map->SetCurrentCursor("Missing");
    EXPECT_EQ(map->curControl, 0);
    EXPECT_EQ(map->GetCurControl(), nullptr);
}

// A window that asks for its controls each frame, as its drawing routine does.
class PadWindow final : public Component {
    BD_TYPE(PadWindow, Component)
public:
    std::vector<std::string> pressed;
    // Asks for the three names in every frame and records each true answer, so a press answered
    // twice would show up twice.
    void Update() override {
        for (const char* name : {"Play", "Options", "Exit"})
            if (JoyManager::IsPressed(name)) pressed.push_back(name);
    }
};

// A fresh world with scripted input.
struct PadScene : Fresh {
    PadScene() {
        auto b = std::make_unique<RecordingInputBackend>();
        in = b.get();
        Input::SetBackend(std::move(b));
        InputManager::Init();
        in->PadAdded(0, "Test pad");
        // One idle frame passes before the tests create their manager and maps.
        Engine::StepFrame();
    }
    // Runs before the destructor of Fresh, so the scripted input is gone when the world is reset.
    ~PadScene() { Input::SetBackend(nullptr); }
    // Right on the pad for one frame, then fire for one frame.
    void RightThenFire() {
        // Each button is down for a single step. That is far shorter than the one-second repeat
        // delay, so the cursor makes one move only.
        in->PadButton(0, 14, true);
        Engine::StepFrame();
        in->PadButton(0, 14, false);
        Engine::StepFrame();
        in->PadButton(0, 0, true);
        Engine::StepFrame();
        in->PadButton(0, 0, false);
        Engine::StepFrame();
        // An extra idle frame gives the window another Update in which a repeated answer would be
        // recorded.
        Engine::StepFrame();
    }
    RecordingInputBackend* in = nullptr;
};

TEST(JoyManager, APadMovesTheCursorAndPressesAControlTheWindowSeesOnce) {
    PadScene scene;
    JoyManager* jm = Manager(true);
    GameObject* window = GameObject::Create("Menu");
    auto* seen = window->AddComponent<PadWindow>();
    JoyMap* map = Row("JMap_Menu", {"Play", "Options", "Exit"});
    map->transform().SetParent(&window->transform());
    // The walk starts on Play, index 0. Right leads to Options, index 1, and fire presses it
    // there.
    map->StartState = "Play";
    Engine::StepFrame();
    ASSERT_EQ(jm->curMap.get(), map);
    scene.RightThenFire();
    EXPECT_EQ(map->curControl, 1);
    // The window asks in every frame, yet one press gives one entry.
    EXPECT_EQ(seen->pressed, (std::vector<std::string>{"Options"}));
    EXPECT_TRUE(jm->joyTouched);
}

TEST(JoyManager, WithoutAConnectedPadTheSameInputChangesNothing) {
    PadScene scene;
    Manager(false);
    GameObject* window = GameObject::Create("Menu");
    auto* seen = window->AddComponent<PadWindow>();
    JoyMap* map = Row("JMap_Menu", {"Play", "Options", "Exit"});
    Engine::StepFrame();
    scene.RightThenFire();
    // The cursor stays on the first control, since neither the direction nor the fire button
    // reaches the map.
    EXPECT_EQ(map->curControl, 0);
    EXPECT_TRUE(seen->pressed.empty());
}

} // namespace
} // namespace bd
