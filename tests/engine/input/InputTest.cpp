/*
 * Queues key, mouse, touch and pad events on a RecordingInputBackend and checks what Input reports
 * for each frame. Queued events take effect when StepFrame or NewFrame collects them, so the tests
 * alternate between queueing and stepping. Most read the state after the step; a Probe component
 * reads it from inside Update where the view during the frame matters. Input and Screen keep
 * static state, so the fixture installs a backend and a screen size before each test and takes
 * them away afterwards.
 */
#include "engine/input/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace bd {
namespace {

// Records what a component sees of the input in each frame's Update.
class Probe final : public Component {
    BD_TYPE(Probe, Component)
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected positions depend on this height: events use window pixels with y down,
        // Input reports y up, so a window y of 50 becomes 600 - 50 = 550.
        Screen::SetSize(800, 600);
        auto b = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before ownership moves to Input. It is usable only until
        // TearDown replaces the backend.
        rec = b.get();
        Input::SetBackend(std::move(b));
    }
    void TearDown() override {
        Input::SetBackend(nullptr);
        Screen::Reset();
    }
    RecordingInputBackend* rec = nullptr;
};

TEST_F(InputFixture, KeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    struct Seen {
        bool down, held, up;
    };
    std::vector<Seen> seen;
    GameObject::Create("p")->AddComponent<Probe>()->onUpdate = [&] {
        seen.push_back({Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                        Input::GetKeyUp(KeyCode::Space)});
    };
    Engine::StepFrame(); // Start
    rec->KeyDown(KeyCode::Space);
    Engine::StepFrame();
    Engine::StepFrame();
    rec->KeyUp(KeyCode::Space);
    Engine::StepFrame();
    Engine::StepFrame();
    // One entry per step: 0 is before the press, 1 the press, 2 the hold, 3 the release and 4 the
    // frame after it.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FALSE(seen[0].held);
    EXPECT_TRUE(seen[1].down && seen[1].held && !seen[1].up);
    EXPECT_TRUE(!seen[2].down && seen[2].held);
    EXPECT_TRUE(seen[3].up && !seen[3].held && !seen[3].down);
    EXPECT_FALSE(seen[4].up || seen[4].held);
}

TEST_F(InputFixture, TapWithinOneFrameIsBothDownAndUp) {
    rec->KeyDown(KeyCode::Escape);
    rec->KeyUp(KeyCode::Escape);
    // Both events fall into one frame, so the key ends up not held, yet both edges must be kept;
    // otherwise a quick tap between two frames would go unnoticed.
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputFixture, AutoRepeatIsNotANewPress) {
    rec->KeyDown(KeyCode::A);
    Engine::StepFrame();
    InputEvent again = InputEvent::Key(InputEventType::KeyDown, KeyCode::A);
    // The repeat flag marks a KeyDown sent for a key that is already held. It must leave the key
    // held without reporting a second press.
    again.repeat = true;
    rec->Push(again);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
}

TEST_F(InputFixture, EventsTakenByNewFrameBelongToTheFrameItPrepares) {
    rec->KeyDown(KeyCode::Return);
    InputEvent close;
    close.type = InputEventType::WindowClose;
    rec->Push(close);
    // Calling NewFrame by hand collects the events early. The StepFrame that follows must use this
    // prepared batch instead of collecting again, or the Return press would already be gone after
    // it.
    Input::NewFrame();
    // Between NewFrame and the frame, the events are there; the frame sees them too.
    EXPECT_TRUE(Input::quitRequested());
    EXPECT_EQ(Input::frameEvents().size(), 2u);
    bool seenInFrame = false;
    GameObject::Create("p")->AddComponent<Probe>()->onUpdate = [&] {
        seenInFrame = Input::GetKeyDown(KeyCode::Return);
    };
    Engine::StepFrame(); // Start only: the probe updates from the next frame
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    // Nothing is queued now, so this second batch is empty and ends both the press and the quit
    // request.
    Input::NewFrame();
    Engine::StepFrame();
    // The probe overwrites the flag at each Update, so this is the value from the last frame, when
    // Return was no longer newly pressed.
    EXPECT_FALSE(seenInFrame);
    EXPECT_FALSE(Input::quitRequested());
}

TEST_F(InputFixture, MousePositionIsInScreenPixelsWithYUp) {
    rec->MouseMove({100, 50});
    Engine::StepFrame();
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 550, 0));
    // A press carries its own position, so the pointer must move to (120, 600 - 60) without a
    // separate MouseMove.
    rec->MouseDown({120, 60}, 1);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(120, 540, 0));
    rec->MouseUp({120, 60}, 1);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST_F(InputFixture, LeftMouseButtonActsAsTouchZeroThroughItsPhases) {
    std::vector<TouchPhase> phases;
    // Steps one frame and notes the phase of the single touch. The value -1, cast to TouchPhase,
    // marks a frame that does not have exactly one touch.
    auto frame = [&] {
        Engine::StepFrame();
        if (Input::touchCount() == 1)
            phases.push_back(Input::GetTouch(0).phase);
        else
            phases.push_back(static_cast<TouchPhase>(-1));
    };
    rec->MouseDown({10, 10});
    frame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 590));
    frame();
    rec->MouseMove({20, 10});
    frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));
    rec->MouseUp({20, 10});
    frame();
    // The ended touch is listed for one frame only, so this extra step records -1.
    frame();
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                               TouchPhase::Ended, static_cast<TouchPhase>(-1)}));
    // With the simulation off, the same press must give no touch. The switch is static, so it is
    // turned on again below for the tests that follow.
    Input::simulateTouchWithMouse = false;
    rec->MouseDown({10, 10});
    Engine::StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::simulateTouchWithMouse = true;
}

TEST_F(InputFixture, ClicksInsideOneFrameBeginAndEndTheMouseTouchOneFrameAfterTheOther) {
    auto phases = [&](int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            Engine::StepFrame();
            out.push_back(Input::touchCount() == 1 ? static_cast<int>(Input::GetTouch(0).phase) : -1);
        }
        return out;
    };
    const int began = static_cast<int>(TouchPhase::Began), ended = static_cast<int>(TouchPhase::Ended);
    rec->MouseDown({10, 10});
    rec->MouseUp({30, 10});
    // A touch has a single phase per frame, so a press and release that arrive together are spread
    // over two: Began now, Ended on the next step. The mouse button is not delayed and shows both
    // edges at once.
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 590)); // where the press was
    Engine::StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 590));
    // Each phase keeps the position of its own event, so the delta is the distance from press to
    // release: 30 - 10 = 20 in x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));
    EXPECT_EQ(phases(1), (std::vector<int>{-1}));
    // Two clicks in one frame are two taps.
    for (int i = 0; i < 2; ++i) {
        rec->MouseDown({10, 10});
        rec->MouseUp({10, 10});
    }
    // Two clicks make four phases, played one per frame; the fifth frame shows that nothing is
    // left over.
    EXPECT_EQ(phases(5), (std::vector<int>{began, ended, began, ended, -1}));
}

TEST_F(InputFixture, TakenKeyboardReadsUpForTheGameWhileMouseAndPadsStay) {
    rec->KeyDown(KeyCode::A);
    rec->MouseDown({5, 5});
    rec->Text(U'a');
    Input::SetKeyboardTaken(true);
    Engine::StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::inputString().empty());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKey()); // the mouse button
    // Taking the keyboard hides its state from the getters but does not discard it. Without
    // another step, the held key, the axis and the typed text are all readable again.
    Input::SetKeyboardTaken(false);
    EXPECT_TRUE(Input::GetKey(KeyCode::A)); // still held, seen again once given back
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_EQ(Input::inputString(), U"a");
}

TEST_F(InputFixture, RealTouchesHavePhasesAndDeltas) {
    rec->Touch(InputEventType::TouchDown, 3, {100, 100});
    Engine::StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    rec->Touch(InputEventType::TouchMove, 3, {110, 90});
    Engine::StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger went from window y 100 to 90, which is 500 to 510 with y up, so the delta is +10
    // in both directions.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 10)); // y up
    rec->Touch(InputEventType::TouchUp, 3, {110, 90});
    Engine::StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Engine::StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range: a default touch
}

TEST_F(InputFixture, AxesFromKeysAreRawAndSmoothed) {
    // Opposite keys cancel: LeftArrow gives -1 and D gives +1, so the raw value is 0. An axis name
    // that does not exist also reads 0, even with a key held.
    struct Case {
        std::vector<KeyCode> held;
        const char* axis;
        float raw;
    } cases[] = {{{KeyCode::RightArrow}, "Horizontal", 1},
                 {{KeyCode::A}, "Horizontal", -1},
                 {{KeyCode::LeftArrow, KeyCode::D}, "Horizontal", 0},
                 {{KeyCode::W}, "Vertical", 1},
                 {{KeyCode::DownArrow}, "Vertical", -1},
                 {{}, "Vertical", 0},
                 {{KeyCode::UpArrow}, "NoSuchAxis", 0}};
    for (const auto& c : cases) {
        for (KeyCode k : c.held)
            rec->KeyDown(k);
        Engine::StepFrame();
        EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), c.raw) << c.axis;
        // Keys are released between cases, since one left held would add to the next case's axis.
        for (KeyCode k : c.held)
            rec->KeyUp(k);
        Engine::StepFrame();
    }
    Input::Reset(); // smoothing starts from 0
    rec->KeyDown(KeyCode::RightArrow);
    // The step length is passed in so that the smoothing does not depend on the clock. One 0.1 s
    // step must land strictly between 0 and 1, and after five more, 0.6 s in all, the axis must
    // have reached 1.
    Engine::StepFrame(0.1f);
    float first = Input::GetAxis("Horizontal");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1);
    for (int i = 0; i < 5; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    // Released, it falls back to rest and rises again on the next press.
    rec->KeyUp(KeyCode::RightArrow);
    Engine::StepFrame(0.1f);
    const float falling = Input::GetAxis("Horizontal");
    EXPECT_GT(falling, 0);
    EXPECT_LT(falling, 1);
    for (int i = 0; i < 5; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    rec->KeyDown(KeyCode::A);
    Engine::StepFrame(0.1f);
    EXPECT_LT(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputFixture, AnyKeyFollowsPressesHoldsAndReleasesOfKeysAndButtons) {
    EXPECT_FALSE(Input::anyKey());
    rec->KeyDown(KeyCode::A);
    rec->KeyDown(KeyCode::B);
    Engine::StepFrame();
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    rec->KeyUp(KeyCode::A);
    Engine::StepFrame();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey()); // B still held
    Input::SetKeyboardTaken(true);
    // No frame is stepped after taking the keyboard: B is still held, but it stops counting at
    // once.
    EXPECT_FALSE(Input::anyKey());
    rec->MouseDown({5, 5});
    Engine::StepFrame();
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    // The keyboard is given back first, so that the final false comes from releasing B and the
    // mouse button and not from the keyboard being hidden.
    Input::SetKeyboardTaken(false);
    rec->MouseUp({5, 5});
    rec->KeyUp(KeyCode::B);
    Engine::StepFrame();
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputFixture, PadSticksButtonsAndTheListOfPads) {
    EXPECT_TRUE(Input::GetJoystickNames().empty());
    rec->PadAdded(7, "Test Pad");
    rec->PadAxis(7, 0, 0.1f); // inside the dead zone
    rec->PadAxis(7, 1, 0.8f);
    Engine::StepFrame();
    EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Test Pad"});
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    // Past the dead zone the stick value comes through unchanged: 0.8 stays 0.8 and is not
    // rescaled from the edge of the zone.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.8f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.8f); // sticks are not smoothed
    rec->PadButton(7, 14, true);                       // d-pad right
    // Many frames pass before GetAxis is compared with 1, which leaves time for a button-driven
    // axis to ramp up.
    for (int i = 0; i < 30; ++i)
        Engine::StepFrame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    rec->PadButton(7, 14, false);

    // Buttons and names are not one to one: buttons 3 and 7 both trigger Fire4, and button 3 also
    // answers to Y. Each is therefore released before the next is tried.
    struct Case {
        int button;
        const char* name;
    } cases[] = {{0, "FireJoy"}, {1, "Fire2"}, {2, "Fire3"}, {3, "Fire4"}, {7, "Fire4"}, {3, "Y"}};
    for (const auto& c : cases) {
        rec->PadButton(7, c.button, true);
        Engine::StepFrame();
        EXPECT_TRUE(Input::GetButtonDown(c.name)) << c.name;
        EXPECT_TRUE(Input::GetButton(c.name)) << c.name;
        rec->PadButton(7, c.button, false);
        Engine::StepFrame();
        EXPECT_TRUE(Input::GetButtonUp(c.name)) << c.name;
    }
    // Shoulder buttons of the first pad are keys of their own.
    rec->PadButton(7, 4, true);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Joystick1Button4));
    EXPECT_TRUE(Input::GetKey(PadButtonKey(-1, 4))); // any pad
    // No release is queued for button 4, so removing the pad has to let go of it; otherwise the
    // key would stay held with nothing left to release it.
    rec->PadRemoved(7);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetJoystickNames().empty());
    EXPECT_FALSE(Input::GetKey(KeyCode::Joystick1Button4)); // released with its pad
}

TEST_F(InputFixture, ResetInputAxesSilencesEverythingForTheRestOfTheFrame) {
    rec->KeyDown(KeyCode::RightArrow);
    rec->KeyDown(KeyCode::Escape);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Takes effect without a step: the press and both axis readings, raw and smoothed, must be
    // gone immediately.
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow)); // still held next frame
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputFixture, MouseXFollowsMotion) {
    rec->MouseMove({100, 100});
    Engine::StepFrame();
    rec->MouseMove({105, 100});
    Engine::StepFrame();
    // The pointer moved 105 - 100 = 5 pixels since the previous frame and the axis reads 0.5, so
    // one pixel counts 0.1. A frame without motion reads 0, as the value does not accumulate.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
    Engine::StepFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputFixture, GuiSeesTheFramesRawEventsInOrder) {
    rec->MouseDown({5, 6});
    rec->Text(U'\u0416');
    rec->KeyDown(KeyCode::Backspace);
    Engine::StepFrame();
    const auto& ev = Input::frameEvents();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, InputEventType::MouseDown);
    EXPECT_EQ(ev[0].position, Vec2(5, 6)); // window pixels, y down
    EXPECT_EQ(ev[1].character, U'\u0416');
    EXPECT_EQ(ev[2].key, KeyCode::Backspace);
    EXPECT_EQ(Input::inputString(), U"\u0416");
    Engine::StepFrame();
    EXPECT_TRUE(Input::frameEvents().empty());
    // The backend's own record still holds the three events after the frame's list has emptied.
    EXPECT_EQ(rec->delivered.size(), 3u);
}

TEST_F(InputFixture, WorldResetForgetsHeldKeys) {
    rec->KeyDown(KeyCode::Space);
    Engine::StepFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // No KeyUp is ever sent, so the reset itself must drop the held key. The installed backend has
    // to survive it.
    World::Reset();
    Engine::StepFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_NE(Input::backend(), nullptr);
}

TEST_F(InputFixture, HeldKeysListsKeysAndPadButtonsInCodeOrder) {
    rec->PadAdded(7, "Test Pad");
    rec->KeyDown(KeyCode::Space);
    rec->KeyDown(KeyCode::A);
    rec->PadButton(7, 3, true);
    Engine::StepFrame();
    std::vector<std::string> names;
    for (KeyCode k : Input::HeldKeys())
        names.push_back(KeyCodeName(k));
    // One pad button gives two keys, one for any pad and one for this pad. The pad added with id 7
    // is named Joystick1, so the number is its place among the pads and not its id.
    EXPECT_EQ(names, (std::vector<std::string>{"Space", "A", "JoystickButton3", "Joystick1Button3"}));
    rec->KeyUp(KeyCode::Space);
    rec->KeyUp(KeyCode::A);
    rec->PadButton(7, 3, false);
    Engine::StepFrame();
    EXPECT_TRUE(Input::HeldKeys().empty());
}

TEST(KeyCodeName, NamesEveryKindOfKey) {
    // PadButtonKey counts pads from 0 while the names count from 1, so pad 1 gives "Joystick2"; -1
    // means any pad and gives no number. A code without a name is written as its decimal value, as
    // with 200.
    const std::vector<std::pair<KeyCode, std::string>> cases{
        {KeyCode::Space, "Space"},
        {KeyCode::Z, "Z"},
        {KeyCode::Alpha7, "Alpha7"},
        {KeyCode::Keypad5, "Keypad5"},
        {KeyCode::F12, "F12"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::Mouse1, "Mouse1"},
        {PadButtonKey(-1, 10), "JoystickButton10"},
        {PadButtonKey(1, 0), "Joystick2Button0"},
        {static_cast<KeyCode>(200), "200"},
    };
    for (const auto& [key, name] : cases)
        EXPECT_EQ(KeyCodeName(key), name);
}

} // namespace
} // namespace bd
