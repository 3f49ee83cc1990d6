/*
 * Feeds mouse, wheel and keyboard input through a recording backend and checks what the GUI and
 * the game get of it. The path is backend, Input, GUIPresenter, then GUISystem, and StepFrame
 * carries it through once. The presenter belongs to the current world, so after a World::Reset it
 * has to be installed again.
 */
#include "GUITestSupport.h"

#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"

namespace bd::guitest {
namespace {

class GUIPresenterTest : public GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        Screen::SetSize(800, 600);
        auto b = std::make_unique<RecordingInputBackend>();
        // Input takes ownership of the backend below, so this plain pointer is usable only as long
        // as Input keeps it.
        rec = b.get();
        Input::SetBackend(std::move(b));
        GUIPresenter::Install();
    }
    void TearDown() override {
        Input::SetBackend(nullptr);
        Screen::Reset();
        GUITest::TearDown();
    }
    RecordingInputBackend* rec = nullptr;
};

TEST_F(GUIPresenterTest, EveryPressAndReleaseOfAFrameReachesTheGUIInOrder) {
    int clicks = 0;
    std::vector<std::string> seen;
    Probe("w", [&] {
        const Event& e = Event::current();
        if (e.isMouse()) seen.push_back(EventTypeName(e.type));
        clicks += GUI::Button({100, 100, 50, 50}, "b");
    });
    rec->MouseMove({120, 120});
    // Two moves in a row reach the GUI as one MouseMove event.
    rec->MouseMove({121, 120});
    for (int i = 0; i < 2; ++i) {
        rec->MouseDown({120, 120});
        rec->MouseUp({120, 120});
    }
    Engine::StepFrame();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"MouseMove", "MouseDown", "MouseUp", "MouseDown", "MouseUp"}));
    // Held and moved: a drag; the wheel comes with the mouse where it is.
    seen.clear();
    rec->MouseDown({10, 10});
    rec->MouseMove({20, 10});
    Engine::StepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"MouseDown", "MouseDrag"}));
    // The press at (10, 10) missed the button, so no control used it.
    EXPECT_TRUE(GUISystem::PressUsed() == false);
}

TEST_F(GUIPresenterTest, AResetWorldHasNoPresenterUntilItIsInstalledAgain) {
    World::Reset();
    int clicks = 0;
    Probe("w", [&] { clicks += GUI::Button({0, 0, 50, 50}, "b"); });
    Click({10, 10}); // input set directly is not overwritten by a presenter of an earlier world
    EXPECT_EQ(clicks, 1);
    GUIPresenter::Install();
    rec->MouseDown({10, 10});
    rec->MouseUp({10, 10});
    Engine::StepFrame();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(GUISystem::PressUsed());
}

TEST_F(GUIPresenterTest, AFocusedFieldTakesTypedTextAndKeepsTheKeyboardFromTheGame) {
    std::string text;
    bool gameSawEscape = false;
    Probe("w", [&] {
        text = GUI::TextField({0, 0, 200, 30}, text, 10);
        // Stands in for game code that polls a key; |= keeps a press seen in any pass.
        gameSawEscape |= Input::GetKeyDown(KeyCode::Escape);
    });
    rec->MouseDown({5, 5});
    rec->MouseUp({5, 5});
    Engine::StepFrame();
    EXPECT_TRUE(Input::keyboardTaken());
    // Three bytes but two characters, "h" and an accented "e".
    rec->TypeText("h\xc3\xa9");
    rec->TypeText("\xc3(");        // a lead byte without its continuation
    rec->TypeText("\xe0\x80\xb0"); // an overlong "0"
    rec->TypeText("\xed\xa0\x80"); // a surrogate
    rec->KeyDown(KeyCode::Escape);
    Engine::StepFrame();
    // Each malformed piece is dropped whole, with the "(" that follows the lone lead byte. Escape
    // keeps the text typed before it.
    EXPECT_EQ(text, "h\xc3\xa9");
    EXPECT_FALSE(gameSawEscape); // the field had the keyboard; its Escape ended the edit
    EXPECT_FALSE(Input::keyboardTaken());
    // The key must go up first, or the next KeyDown would not be a new press.
    rec->KeyUp(KeyCode::Escape);
    rec->KeyDown(KeyCode::Escape);
    Engine::StepFrame();
    EXPECT_TRUE(gameSawEscape);
}

} // namespace
} // namespace bd::guitest
