/*
 * Checks that a fixator holds on to the GUI skin and matrix in force when it was added, and that a
 * link applies them for another component on the same object. It also checks the background
 * drawer, which covers the screen with one tinted quad.
 */
#include "screens/gui/GuiFixator.h"

#include "screens/gui/BackFoneTextureDrawer.h"
#include "tests/screens/gui/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using GuiFixatorTest = wintest::WindowTest;

TEST_F(GuiFixatorTest, KeepsTheSkinAndMatrixOfItsCreation) {
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    GameObject* go = GameObject::Create("Fixed");
    // The fixator is added while the scale is 1536 / 768 = 2; the change to scale 1 further down
    // must not reach it.
    go->AddComponent<GuiFixator>();
    auto* drawer = go->AddComponent<BackFoneTextureDrawer>();
    Screen::SetSize(1024, 768);
    AspectKeeper::AdjustCameraAspect();

    GuiFixatorLink linked;
    linked.Init(drawer);
    // Skin and matrix are overwritten first, so the values found after Apply can only come from
    // it.
    GUI::skin = nullptr;
    GUI::matrix = Mat4::Identity();
    linked.Apply();
    EXPECT_EQ(GUI::skin, skin);
    EXPECT_EQ(GUI::matrix.MultiplyPoint({10, 10, 0}), (Vec3{20, 20, 0}));

    // Without a fixator: the game skin and the present GUI matrix.
    GuiFixatorLink loose;
    loose.Init(GameObject::Create("Loose")->AddComponent<BackFoneTextureDrawer>());
    GUI::skin = nullptr;
    loose.Apply();
    EXPECT_EQ(GUI::skin, skin);
    // The linked matrix with scale 2 was still set, so Apply has to replace it with the present
    // one, whose scale is 1.
    EXPECT_EQ(GUI::matrix.MultiplyPoint({10, 10, 0}), (Vec3{10, 10, 0}));
}

using BackFoneTextureDrawerTest = wintest::WindowTest;

TEST_F(BackFoneTextureDrawerTest, FillsTheScreenInItsColourAtTheNegativeDepth) {
    auto* drawer = GameObject::Create("Fill")->AddComponent<BackFoneTextureDrawer>();
    drawer->color = Color{0.2f, 0.4f, 0.6f, 0.5f};
    drawer->guiDepth = 7;
    Engine::StepFrame();
    const auto fone = Drawn("fone");
    ASSERT_EQ(fone.size(), 1u);
    EXPECT_EQ(fone[0].rect, (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(fone[0].color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    // The drawer's own guiDepth hides the field of the same name in Component, so the cast is
    // needed to read the negated value.
    EXPECT_EQ(static_cast<Component*>(drawer)->guiDepth, -7);
    // With an alpha of 0 the quad is left out altogether instead of being drawn invisibly.
    drawer->color.a = 0;
    Engine::StepFrame();
    EXPECT_TRUE(Drawn("fone").empty());
}

} // namespace
} // namespace bd
