/*
 * Checks the older window base through a subclass that counts its callbacks: placement on
 * activation, drawing passes, then keys and an outside click, which it ignores.
 */
#include "screens/gui/Gui_WindowBase.h"

#include "tests/screens/gui/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class OldWindow final : public Gui_WindowBase {
    BD_TYPE(OldWindow, Gui_WindowBase)
public:
    int escapes = 0, enters = 0, windowPasses = 0, headers = 0;
    void OnEscape() override { ++escapes; }
    void OnEnterPressed() override { ++enters; }

protected:
    void OnWindow(int id) override {
        EXPECT_EQ(id, 0);
        ++windowPasses;
    }
    void OnHeader() override { ++headers; }
};

using Gui_WindowBaseTest = wintest::WindowTest;

TEST_F(Gui_WindowBaseTest, IsCentredOnTheNativeLayoutWithItsClientRectInsideTheFrame) {
    // A wide screen: the native layout, not the visible screen, centres the window.
    Screen::SetSize(2048, 768);
    AspectKeeper::AdjustCameraAspect();
    GameObject* go = GameObject::Create("Old");
    // Kept inactive while the fields are set, because activation centres the window and works out
    // its client rectangle from them.
    go->SetActive(false);
    auto* w = go->AddComponent<OldWindow>();
    w->rect = {0, 0, 400, 300};
    w->windowStyle = "window";
    // The client rectangle starts at insets plus offset, (8 + 2, 20 + 3). Its width is 400 - 8 - 8
    // - 2 = 382, its height 300 - 20 - 8 - 3 + 10 = 279, the last term being addHeight.
    w->clientOffset = {2, 3};
    w->addHeight = 10;
    go->SetActive(true);
    // The native layout is 1024 wide: (1024 - 400) / 2 = 312.
    EXPECT_EQ(w->rect, (Rect{312, 234, 400, 300}));
    // The default skin's window has insets 8, 8, 20, 8.
    EXPECT_EQ(w->clientRect, (Rect{10, 23, 382, 279}));
    Engine::StepFrame();
    EXPECT_GT(w->windowPasses, 0);
    EXPECT_GT(w->headers, 0);
    EXPECT_FALSE(Drawn("frame").empty());

    Key(KeyCode::Escape);
    EXPECT_EQ(w->escapes, 1);
    Key(KeyCode::KeypadEnter);
    EXPECT_EQ(w->enters, 1);
    // No outside click.
    Press({5, 5});
    Release({5, 5});
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 1);
}

} // namespace
} // namespace bd
