/*
 * Feeds scripted key and pad presses into a recording input backend, steps the engine one frame at
 * a time and checks what the InputManager queries answer. Input sent between two steps shows up in
 * the next frame, so a press comes first, then a step, then the question. Questions come either
 * from a component's Update, as a window or state would ask them, or directly after the step. A
 * pad added to the backend does not make the fire buttons count; that also takes a JoyManager
 * whose joyConnected flag is set, which is what ConnectedPad arranges.
 */
#include "foundation/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/JoyManager.h"
#include "foundation/LoadingProgress.h"
#include "tests/foundation/SoundTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace bd {
namespace {

// Asks its question in each frame's Update, like a window or a state.
class Asker final : public Component {
    BD_TYPE(Asker, Component)
public:
    // May stay empty; it is assigned after AddComponent returns, so Update tests it before
    // calling.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class InputManagerTest : public test::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The raw pointer has to be taken before the move, because the backend belongs to Input
        // afterwards.
        auto b = std::make_unique<RecordingInputBackend>();
        in = b.get();
        Input::SetBackend(std::move(b));
        InputManager::Init();
    }
    void TearDown() override {
        // The pointer `in` must not be used past this point.
        Input::SetBackend(nullptr);
        SoundTest::TearDown();
    }
    // Both events fall between two steps, yet the key still reads as pressed in the next frame. A
    // key that must stay held needs KeyDown alone.
    static void Tap(RecordingInputBackend* b, KeyCode k) {
        b->KeyDown(k);
        b->KeyUp(k);
    }
    // A connected navigator, as a pad would make it (this edition never does).
    JoyManager* ConnectedPad() {
        in->PadAdded(0, "Test pad");
        auto* jm = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
        jm->joyConnected = true;
        return jm;
    }
    // Press and release arrive in the same frame, as in Tap; a test of a held button calls
    // PadButton itself.
    void PadPress(int button) {
        in->PadButton(0, button, true);
        in->PadButton(0, button, false);
    }
    RecordingInputBackend* in = nullptr;
};

// Four frames run: idle, Escape, idle, Escape. Window1 is asked first and gets false, true, false,
// true. Window2 asks later in the same frames and gets false each time, because the cancel has
// already been given out.
TEST_F(InputManagerTest, OneEscapeCancelsForTheFirstAskerOfTheFrameOnly) {
    std::vector<bool> first, second;
    GameObject::Create("Window1")->AddComponent<Asker>()->onUpdate = [&] {
        first.push_back(InputManager::IsUserCancel());
    };
    GameObject::Create("Window2")->AddComponent<Asker>()->onUpdate = [&] {
        second.push_back(InputManager::IsUserCancel(false));
    };
    Engine::StepFrame();
    LogCapture log;
    Tap(in, KeyCode::Escape);
    Engine::StepFrame();
    // Read before the next step moves the counter on; the log line expected below carries the
    // number of the frame in which the second question was refused.
    int cancelFrame = Time::frameCount;
    Engine::StepFrame();
    Tap(in, KeyCode::Escape);
    Engine::StepFrame();
    EXPECT_EQ(first, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(second, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Skip user cancel: " + std::to_string(cancelFrame)));
    // Holds the frame of the second Escape, not the first: each granted cancel overwrites it.
    EXPECT_EQ(InputManager::lastCancelFrame, Time::frameCount);
}

TEST_F(InputManagerTest, ACancelClicksAndIdlesTheInputForTheRestOfTheFrame) {
    MakeManager();
    std::vector<bool> escapeAfter;
    GameObject* state = GameObject::Create("State");
    state->AddComponent<Asker>()->onUpdate = [&] {
        // The key is read straight after the granted cancel, within the same Update. The single
        // false in the list shows that the cancel had already reset the input, and its length
        // shows that one cancel was granted.
        if (InputManager::IsUserCancel()) escapeAfter.push_back(Input::GetKeyDown(KeyCode::Escape));
    };
    Engine::StepFrame();
    Tap(in, KeyCode::Escape);
    Engine::StepFrame();
    EXPECT_EQ(escapeAfter, (std::vector<bool>{false}));
    EXPECT_EQ(Plays("buttonClick"), 1);
    // This asker must be gone before the next Escape. Otherwise it would take that cancel first,
    // with the default argument, and so click and reset the input again.
    World::Destroy(state);
    Engine::StepFrame();
    // Without sound and reset the key stays readable and nothing clicks.
    Tap(in, KeyCode::Escape);
    Engine::StepFrame();
    // Passing false still grants the cancel but leaves out the click and the reset, so the click
    // count stays at the 1 from the first half.
    EXPECT_TRUE(InputManager::IsUserCancel(false));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Plays("buttonClick"), 1);
}

TEST_F(InputManagerTest, NoCancelWhileTheLoadingScreenIsUp) {
    Engine::StepFrame();
    GameObject* loading = GameObject::Create("LoadingProgress");
    loading->AddComponent<LoadingProgress>();
    // Stops the test here if the flag is down, since the refusal below would then prove nothing.
    ASSERT_TRUE(LoadingProgress::is_exist);
    Tap(in, KeyCode::Escape);
    Engine::StepFrame();
    EXPECT_FALSE(InputManager::IsUserCancel());
    // A refused cancel does not record its frame.
    EXPECT_EQ(InputManager::lastCancelFrame, 0);
    World::Destroy(loading);
    Engine::StepFrame();
    EXPECT_FALSE(LoadingProgress::is_exist);
    // A new tap is needed because the earlier one counted only for its own frame.
    Tap(in, KeyCode::Escape);
    Engine::StepFrame();
    EXPECT_TRUE(InputManager::IsUserCancel());
}

TEST_F(InputManagerTest, WithoutAPadOnlyTheKeysCount) {
    // The backend has a pad but the world has no JoyManager, so no pad counts as connected.
    in->PadAdded(0, "Test pad");
    Engine::StepFrame();
    // The question is stored as a function so that it is asked after the press and the step, not
    // while the table is built.
    struct Case {
        const char* what;
        std::function<void()> press;
        std::function<bool()> ask;
        bool expected;
    };
    // Without a connected pad the fire buttons are ignored while the shoulder buttons still count.
    // The hash key acts as fire 2 and as the GUI escape, but not as a user cancel.
    const std::vector<Case> cases = {
        {"FireJoy", [&] { PadPress(0); }, InputManager::IsFire1Down, false},
        {"Fire2 button", [&] { PadPress(1); }, InputManager::IsFire2Down, false},
        {"hash key", [&] { Tap(in, KeyCode::Hash); }, InputManager::IsFire2Down, true},
        {"hash key is the GUI escape", [&] { Tap(in, KeyCode::Hash); }, InputManager::IsGuiEscape, true},
        {"hash key does not cancel", [&] { Tap(in, KeyCode::Hash); },
         [] { return InputManager::IsUserCancel(); }, false},
        {"F2", [&] { Tap(in, KeyCode::F2); }, InputManager::IsJoyX3ButtonDown, true},
        {"Fire3 button", [&] { PadPress(2); }, InputManager::IsJoyX3ButtonDown, false},
        {"Menu key", [&] { Tap(in, KeyCode::Menu); }, InputManager::IsJoyY4ButtonDown, true},
        {"Fire4 button", [&] { PadPress(3); }, InputManager::IsJoyOptionsPressed, false},
        {"left shoulder", [&] { PadPress(4); }, InputManager::IsL1Down, true},
        {"right shoulder", [&] { PadPress(5); }, InputManager::IsR1Down, true},
        {"no pad cancel", [&] { PadPress(1); }, InputManager::IsJoyCancelPressed, false},
    };
    // Each case gets its own step, so a press from one case has expired when the next one asks.
    for (const Case& c : cases) {
        c.press();
        Engine::StepFrame();
        EXPECT_EQ(c.ask(), c.expected) << c.what;
    }
}

TEST_F(InputManagerTest, WithAPadItsButtonsCountAndItsBackCancels) {
    JoyManager* jm = ConnectedPad();
    Engine::StepFrame();
    // Button 0 stays held over two steps: IsFire1 is true in both, IsFire1Down only in the first.
    in->PadButton(0, 0, true);
    Engine::StepFrame();
    EXPECT_TRUE(InputManager::IsFire1Down());
    EXPECT_TRUE(InputManager::IsFire1());
    Engine::StepFrame();
    EXPECT_TRUE(InputManager::IsFire1());
    EXPECT_FALSE(InputManager::IsFire1Down());
    in->PadButton(0, 0, false);
    PadPress(2);
    Engine::StepFrame();
    EXPECT_TRUE(InputManager::IsJoyX3ButtonDown());
    // Reading fire and button 2 leaves joyTouched unset; the cancel through button 1 further down
    // sets it.
    EXPECT_FALSE(jm->joyTouched);
    PadPress(1);
    Engine::StepFrame();
    EXPECT_TRUE(InputManager::IsUserCancel());
    EXPECT_TRUE(jm->joyTouched);
}

TEST_F(InputManagerTest, TheOptionsButtonsWriteTheirLogLine) {
    ConnectedPad();
    Engine::StepFrame();
    LogCapture log;
    Tap(in, KeyCode::Menu);
    Engine::StepFrame();
    EXPECT_TRUE(InputManager::IsJoyY4ButtonDown());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Gde?"));
    // Without clearing, the line written for the Menu key would satisfy the check for the pad
    // button as well.
    log.Clear();
    PadPress(3);
    Engine::StepFrame();
    EXPECT_TRUE(InputManager::IsJoyOptionsPressed());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Gde?"));
    log.Clear();
    Engine::StepFrame();
    EXPECT_FALSE(InputManager::IsJoyY4ButtonDown());
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Gde?"));
}

TEST_F(InputManagerTest, AxesAreRawAndTheSecondPlayerHasNone) {
    Engine::StepFrame();
    in->KeyDown(KeyCode::RightArrow);
    in->KeyDown(KeyCode::DownArrow);
    Engine::StepFrame();
    // The full 1 and -1 appear in the first frame after the keys go down, with no gradual rise.
    // The second player's axes stay 0 although the arrows are held.
    EXPECT_FLOAT_EQ(InputManager::GetHorizontal(), 1);
    EXPECT_FLOAT_EQ(InputManager::GetHorizontal(true), 1);
    EXPECT_FLOAT_EQ(InputManager::GetVertical(), -1);
    EXPECT_FLOAT_EQ(InputManager::GetHorizontalP2(), 0);
    EXPECT_FLOAT_EQ(InputManager::GetVerticalP2(), 0);
    // The arrows are released first so that only the stick feeds the axis; its -0.6 then comes
    // through without a JoyManager in the world.
    in->KeyUp(KeyCode::RightArrow);
    in->KeyUp(KeyCode::DownArrow);
    in->PadAdded(0, "Test pad");
    in->PadAxis(0, 0, -0.6f);
    Engine::StepFrame();
    EXPECT_NEAR(InputManager::GetHorizontal(), -0.6f, 1e-5f);
}

TEST_F(InputManagerTest, InputsThisEditionLacksAreNeverOn) {
    ConnectedPad();
    // Eight pad buttons are held and the hash key tapped on a connected pad, so a query that
    // listened to one of them would answer true.
    for (int b = 0; b < 8; ++b)
        in->PadButton(0, b, true);
    Tap(in, KeyCode::Hash);
    Engine::StepFrame();
    for (auto q :
         {InputManager::IsFire2DownRuri, InputManager::IsFire1DownP2, InputManager::IsFire2DownP2,
          InputManager::IsRemoteCheatWin, InputManager::IsRemoteCheatLose, InputManager::IsRemoteBothDeath,
          InputManager::CheatEnable, InputManager::UpCrystalCh, InputManager::DownCrystalCh})
        EXPECT_FALSE(q());
}

TEST(JoyManager, WithoutAManagerNoPadIsConnected) {
    EXPECT_FALSE(JoyManager::IsJoyConnected());
    // With no manager in the world the call has nothing to mark and must simply return. Once a
    // manager exists the flag is set even though no pad is connected.
    JoyManager::SetJoyTouched();
    auto* jm = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
    EXPECT_FALSE(JoyManager::IsJoyConnected());
    JoyManager::SetJoyTouched();
    EXPECT_TRUE(jm->joyTouched);
}

} // namespace
} // namespace bd
