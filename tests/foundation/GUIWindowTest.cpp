#include "foundation/GUIWindow.h"

#include "engine/core/GameObject.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using GUIWindowTest = guitest::GUITest;

// The toggles' rows, 25 units apart from y 440.
constexpr Vec2 kUseWindow{20, 470};
constexpr Vec2 kUseGroup{20, 520};
// The content button, "Wnd Button", at (220, 480) of the content rectangle.
constexpr Vec2 kContentButton{250, 500};

TEST_F(GUIWindowTest, WindowAndGroupTurnEachOtherOffAndChooseWhereTheContentIs) {
    auto* w = GameObject::Create("gui")->AddComponent<GUIWindow>();
    Frame({0, 0});
    Click(kContentButton);
    EXPECT_EQ(w->windowButtonClicks, 1); // drawn directly

    Click(kUseGroup);
    EXPECT_TRUE(w->UseGroup);
    Click(kUseWindow);
    EXPECT_TRUE(w->UseWindow);
    EXPECT_FALSE(w->UseGroup);
    // A window without UseFix is not drawn at all.
    Click(kContentButton);
    EXPECT_EQ(w->windowButtonClicks, 1);
    Click(kUseGroup);
    EXPECT_TRUE(w->UseGroup);
    EXPECT_FALSE(w->UseWindow);
    Click(kContentButton);
    EXPECT_EQ(w->windowButtonClicks, 2); // inside the group
}

} // namespace
} // namespace bd
